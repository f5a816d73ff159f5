#include "engine/ui/Mp3Request.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/res/FileUrl.h"

namespace engine {

std::string_view OutcomeName(RequestOutcome outcome) {
    static constexpr std::array<std::string_view, 5> names{"InProgress", "Success", "ConnectionError",
                                                           "ProtocolError", "DataProcessingError"};
    return names[static_cast<std::size_t>(outcome)];
}

namespace {

std::atomic<int> g_pending{0};

struct Job {
    std::string url;  // empty when the file is named by its path
    std::filesystem::path file;
    Mp3Callback callback;
};

struct Result {
    RequestOutcome outcome = RequestOutcome::Success;
    std::string error;
    AudioClipPtr clip;
};

Result Decode(const std::filesystem::path& path);

Result Run(const std::string& url) {
    static constexpr std::string_view kScheme = "file://";
    if (!std::string_view(url).starts_with(kScheme))
        return {RequestOutcome::ProtocolError, "Unsupported protocol", nullptr};
    // Callers write the path unescaped after "file://"; take it as written when
    // that names a file, else read the URL with its escapes decoded.
    std::filesystem::path path = url.substr(kScheme.size());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        auto decoded = FileUrl::ToPath(url);
        if (!decoded) return {RequestOutcome::ProtocolError, "Malformed file URL", nullptr};
        path = *decoded;
    }
    return Decode(path);
}

Result Decode(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return {RequestOutcome::ConnectionError, "Cannot connect to destination host", nullptr};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {RequestOutcome::ConnectionError, "Cannot connect to destination host", nullptr};
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {RequestOutcome::ConnectionError, "Cannot read " + path.string(), nullptr};
    std::string why;
    std::string name = path.filename().replace_extension().string();
    AudioClipPtr clip = AudioClip::Decode(bytes.data(), bytes.size(), name, &why, path.filename().string());
    if (!clip) return {RequestOutcome::DataProcessingError, "Failed to decode audio data: " + why, nullptr};
    return {RequestOutcome::Success, "", std::move(clip)};
}

// Worker threads shared by every request: started as the queue needs them (a
// few at most) and ended once idle for a while, so no thread waits for work
// that may never come. Joined at exit.
class Workers {
public:
    static Workers& Instance() {
        static Workers w;
        return w;
    }
    void Push(Job job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            Reap();
            if (static_cast<int>(jobs_.size()) > idle_ && live_ < kThreads) {
                ++live_;
                threads_.emplace_back([this] { Loop(); });
            }
        }
        cv_.notify_one();
    }
    int Live() {
        std::lock_guard lock(mutex_);
        return live_;
    }
    void SetLinger(std::chrono::milliseconds linger) {
        std::lock_guard lock(mutex_);
        linger_ = linger;
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_all();
        for (auto& t : threads_) t.join();
    }

private:
    static constexpr int kThreads = 3;
    // Joins the threads that ended (they hold no lock any more). Under the lock.
    void Reap() {
        for (auto id : ended_) {
            auto it = std::find_if(threads_.begin(), threads_.end(), [id](const std::thread& t) { return t.get_id() == id; });
            if (it == threads_.end()) continue;
            it->join();
            threads_.erase(it);
        }
        ended_.clear();
    }
    void Loop() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                ++idle_;
                const bool woken = cv_.wait_for(lock, linger_, [this] { return stop_ || !jobs_.empty(); });
                --idle_;
                if (stop_ || !woken) {
                    if (!stop_) {
                        --live_;
                        ended_.push_back(std::this_thread::get_id());
                    }
                    lock.unlock();
                    // SDL keeps error texts per thread; ours are not SDL threads, so free them here.
                    SDL_TLSCleanup();
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            auto result = std::make_shared<Result>(job.url.empty() ? Decode(job.file) : Run(job.url));
            auto callback = std::make_shared<Mp3Callback>(std::move(job.callback));
            MainThread::Post([result, callback] {
                --g_pending;
                if (*callback) (*callback)(result->outcome, result->error, result->clip);
            });
        }
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Job> jobs_;
    std::vector<std::thread> threads_;
    std::vector<std::thread::id> ended_;
    int live_ = 0;
    int idle_ = 0;
    std::chrono::milliseconds linger_{5000};
    bool stop_ = false;
};

}  // namespace

void DecodeMp3Async(std::string fileUrl, Mp3Callback callback) {
    ++g_pending;
    // Open the device here, on the caller's thread: decoding converts to its format.
    AudioDevice::Ensure();
    Workers::Instance().Push({std::move(fileUrl), {}, std::move(callback)});
}

void DecodeMp3FileAsync(std::filesystem::path file, Mp3Callback callback) {
    ++g_pending;
    AudioDevice::Ensure();
    Workers::Instance().Push({"", std::move(file), std::move(callback)});
}

int PendingAudioRequests() { return g_pending.load(); }

int LiveDecodeWorkers() { return Workers::Instance().Live(); }

void SetDecodeWorkerLinger(std::chrono::milliseconds linger) { Workers::Instance().SetLinger(linger); }

}  // namespace engine
