#pragma once
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// What every fuzz target shares: no log output (a rejected input logs, and
// millions of log lines would be the whole run), and the input as text.
namespace fuzz {

inline void QuietLogs() {
    static const bool quiet = [] {
        spdlog::set_level(spdlog::level::off);
        // Console lines go to standard output; libFuzzer reports on standard error.
        return std::freopen("/dev/null", "w", stdout) != nullptr;
    }();
    (void)quiet;
}

inline std::string AsText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
