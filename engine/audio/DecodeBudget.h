#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

// Decoded bytes a batch of decodes (one reading of a folder, one apply) may
// take in all, shared by the workers that decode them. Each decode takes
// what it will need before it starts; what is left over is never given back,
// so a batch costs at most its budget however its decodes fail.
class DecodeBudget {
public:
    explicit DecodeBudget(std::uint64_t bytes) : total_(bytes), left_(bytes) {}

    // Takes `bytes` when that many are left; false, and nothing taken, else.
    bool Take(std::uint64_t bytes) {
        std::uint64_t left = left_.load();
        do {
            if (bytes > left) return false;
        } while (!left_.compare_exchange_weak(left, left - bytes));
        return true;
    }
    std::uint64_t total() const { return total_; }
    std::uint64_t left() const { return left_.load(); }

private:
    const std::uint64_t total_;
    std::atomic<std::uint64_t> left_;
};

using DecodeBudgetPtr = std::shared_ptr<DecodeBudget>;

}  // namespace engine
