#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file as one whole: the bytes go to a temp file in the same
// folder, are flushed to the disk, and the temp file is renamed over the old
// one. A crash or a failed write at any point leaves the old file as it was.
class AtomicFile {
public:
    // The folder must exist. On failure returns false with the reason in
    // `error` and removes the temp file.
    static bool Write(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

    // Test seam: called once half the bytes are in the temp file. Returning
    // true makes the write fail there, like a full disk; a hook that throws
    // makes the write throw (the temp file removed), like running out of
    // memory; a hook may also end the process to stand for a crash. An empty
    // hook removes it.
    using InterruptHook = std::function<bool()>;
    static void SetInterruptHookForTest(InterruptHook hook);

    // Temp files are hidden files of this prefix next to their target.
    static bool IsTempName(std::string_view fileName);
    // The most bytes a temp file's name adds to its target's name: the
    // prefix, ".<pid>.<n>" (32-bit numbers) and ".tmp".
    static constexpr std::size_t kTempNameExtra = 2 + 1 + 10 + 1 + 10 + 4;
    // The longest file name, in bytes, of the file systems a player keeps data on.
    static constexpr std::size_t kFileNameBytes = 255;

    // Removes the temp files in `folder` that a killed or crashed write left
    // behind: those of processes that are gone. With `targetName` only the
    // temp files of that target. Temps of live processes are in use and stay.
    static void RemoveStaleTemps(const std::filesystem::path& folder, std::string_view targetName = {});
};

}  // namespace engine
