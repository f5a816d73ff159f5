#include "engine/save/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempPrefix = ".~";

std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}

AtomicFile::InterruptHook& Hook() {
    static AtomicFile::InterruptHook hook;
    return hook;
}

bool Interrupted() {
    AtomicFile::InterruptHook hook;
    {
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    return hook && hook();
}

bool Fail(std::string* error, std::string what) {
    if (error) *error = std::move(what);
    return false;
}

std::string Errno(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a temp file of a fresh name; a name left by a crashed run is skipped.
int OpenTemp(const fs::path& target, fs::path& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target.parent_path() / (std::string(kTempPrefix) + target.filename().string() + "." +
                                       std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp");
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // makes the rename itself durable; nothing to do if it fails
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const fs::path& target, std::string_view bytes, std::string* error) {
    fs::path temp;
    int fd = OpenTemp(target, temp);
    if (fd < 0) return Fail(error, Errno("cannot create a temp file"));
    auto abandon = [&](std::string why) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, std::move(why));
    };
    std::size_t half = bytes.size() / 2;
    if (!WriteAll(fd, bytes.data(), half)) return abandon(Errno("write failed"));
    if (Interrupted()) return abandon("write interrupted");
    if (!WriteAll(fd, bytes.data() + half, bytes.size() - half)) return abandon(Errno("write failed"));
    if (::fsync(fd) != 0) return abandon(Errno("flush to disk failed"));
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return Fail(error, Errno("close failed"));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        std::string why = Errno("rename failed");
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    SyncFolder(target.parent_path());
    return true;
}

void AtomicFile::SetInterruptHookForTest(InterruptHook hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

bool AtomicFile::IsTempName(std::string_view fileName) { return fileName.starts_with(kTempPrefix); }

}  // namespace engine
