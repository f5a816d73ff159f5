/*
 * Writes a file through a temp file beside it and cleans up temp files whose writer has died.
 * Write goes through a strict order: create the temp file, write both halves, fsync, close,
 * rename, then sync the folder. The process id built into each temp name is what later lets
 * RemoveStaleTemps tell an abandoned file from one in use. The test hook is the only shared state
 * besides the name counter, and it has its own mutex.
 */
#include "engine/save/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <system_error>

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
    // The hook is copied under the lock and called outside it, so a hook may itself call
    // SetInterruptHookForTest without a deadlock.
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
        // write may take fewer bytes than asked, so the loop advances by n and goes on. A signal
        // that interrupts it before any byte is written just means another try.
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
    // Shared by all threads, so two writes of one target in this process get different names, such
    // as ".~slot1.qsv.4242.0.tmp" and ".~slot1.qsv.4242.1.tmp".
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target.parent_path() / (std::string(kTempPrefix) + target.filename().string() + "." +
                                       std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp");
        // O_EXCL makes open fail on an existing name instead of reusing that file. Only EEXIST
        // leads to another name; other errors go back to the caller in errno.
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const fs::path& folder) {
    // A target without a folder part has an empty parent path, which means the current directory.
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
    // Callers build the Errno text as the argument, so errno is read before close and unlink can
    // change it.
    auto abandon = [&](std::string why) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, std::move(why));
    };
    std::size_t half = bytes.size() / 2;
    if (!WriteAll(fd, bytes.data(), half)) return abandon(Errno("write failed"));
    bool interrupted = false;
    try {
        interrupted = Interrupted();
    } catch (...) {
        abandon("");  // a hook that throws stands for running out of memory mid-write
        throw;
    }
    if (interrupted) return abandon("write interrupted");
    if (!WriteAll(fd, bytes.data() + half, bytes.size() - half)) return abandon(Errno("write failed"));
    // The data must be on the disk before the rename, or a crash could leave the new name on a
    // file with missing contents.
    if (::fsync(fd) != 0) return abandon(Errno("flush to disk failed"));
    // Does not go through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return Fail(error, Errno("close failed"));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // Taken before unlink, which may overwrite errno.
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

namespace {

// The writer's process id in a temp name ".~<target>.<pid>.<n>.tmp"; 0 when
// the name is not one of ours.
pid_t TempOwner(std::string_view name, std::string_view& target) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kSuffix)) return 0;
    // Prefix and suffix cannot overlap in a matching name, so this length does not wrap below
    // zero.
    std::string_view rest = name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kSuffix.size());
    // Parsed from the right because the target may hold dots itself: "slot1.qsv.4242.7" has its
    // last dots at 14 and 9, giving pid 4242 and target "slot1.qsv".
    const auto counterDot = rest.rfind('.');
    if (counterDot == std::string_view::npos) return 0;
    const auto pidDot = rest.rfind('.', counterDot == 0 ? 0 : counterDot - 1);
    if (pidDot == std::string_view::npos || pidDot + 1 >= counterDot) return 0;
    long long pid = 0;
    const char* first = rest.data() + pidDot + 1;
    const char* last = rest.data() + counterDot;
    auto [p, ec] = std::from_chars(first, last, pid);
    if (ec != std::errc() || p != last || pid <= 0) return 0;
    target = rest.substr(0, pidDot);
    return static_cast<pid_t>(pid);
}

// Signal 0 sends nothing and only checks the process. EPERM means that it exists under another
// user, so only ESRCH counts as gone.
bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

void AtomicFile::RemoveStaleTemps(const fs::path& folder, std::string_view targetName) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::string_view target;
        const pid_t owner = TempOwner(name, target);
        // This process's own temps stay, as another thread may be writing one right now.
        if (owner == 0 || owner == ::getpid() || !ProcessGone(owner)) continue;
        if (!targetName.empty() && target != targetName) continue;
        std::error_code rec;
        // is_regular_file follows links, so the link test has to come first.
        if (!it->is_symlink(rec) && it->is_regular_file(rec)) fs::remove(it->path(), rec);
    }
}

}  // namespace engine
