#pragma once

#include <cstdint>
#include <limits>

namespace corvessa {

/// The int nearest to `value` after truncation toward zero; a NaN gives 0.
constexpr int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return value == value ? int(value) : 0;
}

/// Arithmetic that stops at the ends of the range instead of wrapping.
constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(double(a) + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(double(a) - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(double(a) * b);
}

}  // namespace corvessa
