#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

// The draws the game's rules make. Rule objects hold an Rng& (or a
// shared_ptr) so tests can hand them a ScriptedRng.
class Rng {
public:
    virtual ~Rng() = default;
    // Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Double in [0, 1).
    virtual double NextDouble() = 0;
    // Float in [minInclusive, maxInclusive].
    virtual float RangeF(float minInclusive, float maxInclusive);
};

// A generator seeded from std::random_device: generators made in quick
// succession still draw differently.
class SystemRng final : public Rng {
public:
    SystemRng();
    int Range(int minInclusive, int maxExclusive) override;
    double NextDouble() override;

private:
    std::mt19937_64 gen_;
};

// The process-wide generator, for code with no rule object of its own.
Rng& GlobalRng();

// Replays scripted draws in order; once the script is used up it falls back to
// the low end of each range (0.0 for NextDouble). A scripted Range value
// outside the asked range is clamped into it; an empty range consumes nothing.
class ScriptedRng final : public Rng {
public:
    ScriptedRng() = default;
    ScriptedRng(std::initializer_list<double> draws) : draws_(draws) {}
    void Push(double v) { draws_.push_back(v); }
    int Range(int minInclusive, int maxExclusive) override;
    double NextDouble() override;
    std::size_t Remaining() const { return draws_.size(); }

private:
    std::deque<double> draws_;
};

}  // namespace engine
