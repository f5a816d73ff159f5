/*
 * Turns a request for a sound file into a callback on the main thread. Both entry points count the
 * request, ensure the audio device and hand a Job to Push, which posts it to the shared
 * WorkerPool. A worker reads and decodes the file into a Result, going through Run first when the
 * job holds a URL, then posts a closure to MainThread that counts the request down and calls back.
 * Failures travel as an outcome and a text inside the Result.
 */
#include "engine/audio/Mp3Request.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/audio/AudioHeader.h"
#include "engine/audio/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/res/FileUrl.h"

namespace engine {

std::string_view OutcomeName(RequestOutcome outcome) {
    // Indexed by the enum's value, so the order must be that of RequestOutcome, and a new outcome
    // needs its name here.
    static constexpr std::array<std::string_view, 5> names{"InProgress", "Success", "ConnectionError", "ProtocolError",
                                                           "DataProcessingError"};
    return names[static_cast<std::size_t>(outcome)];
}

namespace {

// Covers a request from the call that makes it until the main thread is about to call back.
std::atomic<int> g_pending{0};

struct Job {
    std::string url;  // empty when the file is named by its path
    std::filesystem::path file;
    Mp3Callback callback;
    DecodeBudgetPtr budget;  // none: only the per-file bounds
};

struct Result {
    RequestOutcome outcome = RequestOutcome::Success;
    std::string error;
    AudioClipPtr clip;
};

Result Decode(const std::filesystem::path& path, DecodeBudget* budget = nullptr);

Result Run(const std::string& url) {
    static constexpr std::string_view kScheme = "file://";
    if (!std::string_view(url).starts_with(kScheme))
        return {RequestOutcome::ProtocolError, "Unsupported protocol", nullptr};
    // Callers write the path unescaped after "file://"; take it as written when
    // that names a file, else read the URL with its escapes decoded.
    std::filesystem::path path = url.substr(kScheme.size());
    // With an error code, a lookup that fails counts as "no such file" instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        auto decoded = FileUrl::ToPath(url);
        if (!decoded) return {RequestOutcome::ProtocolError, "Malformed file URL", nullptr};
        path = *decoded;
    }
    return Decode(path);
}

Result Decode(const std::filesystem::path& path, DecodeBudget* budget) {
    std::error_code ec;
    // On some platforms a directory opens as a stream without error, so it is turned away before
    // the open.
    if (std::filesystem::is_directory(path, ec))
        return {RequestOutcome::ConnectionError, "Cannot connect to destination host", nullptr};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {RequestOutcome::ConnectionError, "Cannot connect to destination host", nullptr};
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {RequestOutcome::ConnectionError, "Cannot read " + path.string(), nullptr};
    if (budget) {
        // What the sound declares is what it takes decoded; one that declares
        // nothing is the gate's to refuse.
        const auto seconds = ReadAudioSeconds(bytes.data(), bytes.size());
        // The cap keeps a huge declared length within the integer's range. A sound of 180 s needs
        // 180 * 176400 = 31752000 bytes, shown as 30 MB.
        const auto need =
            seconds ? static_cast<std::uint64_t>(std::min(*seconds, kMaxAudioSeconds + 1) * kDecodedAudioBytesPerSecond)
                    : 0;
        // The length is tested before Take, so a sound over the limit uses up none of the budget
        // that other files share.
        if (seconds && *seconds <= kMaxAudioSeconds && !budget->Take(need))
            return {RequestOutcome::DataProcessingError,
                    "Failed to decode audio data: it needs " + std::to_string(need >> 20) +
                        " MB decoded, more than the " + std::to_string(budget->left() >> 20) + " MB left of the " +
                        std::to_string(budget->total() >> 20) + " MB one load may decode",
                    nullptr};
    }
    std::string why;
    std::string name = path.filename().replace_extension().string();
    AudioClipPtr clip = AudioClip::Decode(bytes.data(), bytes.size(), name, &why, path.filename().string());
    if (!clip) return {RequestOutcome::DataProcessingError, "Failed to decode audio data: " + why, nullptr};
    return {RequestOutcome::Success, "", std::move(clip)};
}

// The lambda is not mutable, so the job sits behind a shared_ptr: its callback can still be moved
// out on the worker.
void Push(Job job) {
    WorkerPool::Shared().Post([job = std::make_shared<Job>(std::move(job))] {
        auto result = std::make_shared<Result>(job->url.empty() ? Decode(job->file, job->budget.get()) : Run(job->url));
        auto callback = std::make_shared<Mp3Callback>(std::move(job->callback));
        MainThread::Post([result, callback] {
            // Counted down first, so a callback that asks for the pending requests no longer finds
            // its own among them.
            --g_pending;
            if (*callback) (*callback)(result->outcome, result->error, result->clip);
        });
    });
}

}  // namespace

void DecodeMp3Async(std::string fileUrl, Mp3Callback callback) {
    // Must come before Push: a worker may finish, and the count go down, before Push returns.
    ++g_pending;
    // Open the device here, on the caller's thread: decoding converts to its format.
    AudioDevice::Ensure();
    Push({std::move(fileUrl), {}, std::move(callback), nullptr});
}

void DecodeMp3FileAsync(std::filesystem::path file, Mp3Callback callback, DecodeBudgetPtr budget) {
    ++g_pending;
    AudioDevice::Ensure();
    Push({"", std::move(file), std::move(callback), std::move(budget)});
}

int PendingAudioRequests() { return g_pending.load(); }

int LiveDecodeWorkers() { return WorkerPool::Shared().Live(); }

void SetDecodeWorkerLinger(std::chrono::milliseconds linger) { WorkerPool::Shared().SetLinger(linger); }

}  // namespace engine
