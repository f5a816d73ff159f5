#pragma once
// A name in the shared temp folder that belongs to this test process alone.
// Each test runs in a process of its own, side by side with the others (and
// with the runs of other checkouts), so a fixed name would be written and
// removed by two at once.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path ProcessTempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("cc-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace testsupport
