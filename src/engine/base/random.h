#pragma once

#include <cstdint>

namespace corvessa {

/// A small, fast random source (SplitMix64). A seed gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    /// Uniform from `min` up to but not including `max`; `min` when that range is empty.
    int Int(int min, int max) {
        if (max <= min) return min;
        return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
    }

    /// Uniform from `min` to `max`, both included.
    float Float(float min, float max) {
        constexpr std::uint64_t STEPS = (1 << 24) - 1;
        return min + (max - min) * (float(Next() & STEPS) / float(STEPS));
    }

    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

private:
    std::uint64_t state_;
};

}  // namespace corvessa
