#pragma once
// The process's peak resident memory, reset at will: a test bounds what a
// step may take at its worst by the peak's growth over the step, not by time.
#include <cstdint>
#include <fstream>
#include <string>

namespace testsupport {

// VmHWM in bytes (0 when it cannot be read).
inline std::uint64_t PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

// Starts a new peak at today's resident size; false when the kernel cannot.
inline bool ResetPeakResident() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    return static_cast<bool>(refs.flush());
}

// The peak's growth over what was resident when it was made.
class PeakGrowth {
public:
    PeakGrowth() : reset_(ResetPeakResident()), start_(PeakResidentBytes()) {}
    bool measurable() const { return reset_ && start_ > 0; }
    std::uint64_t bytes() const {
        const std::uint64_t now = PeakResidentBytes();
        return now > start_ ? now - start_ : 0;
    }

private:
    bool reset_;
    std::uint64_t start_;
};

}  // namespace testsupport
