/*
 * Turns a level's place in its hotel into a pressure, and a pressure into a figure between the two
 * ends of a ramp.
 */
#include "levels/curve.h"

#include <cmath>

namespace corvessa::levels {
namespace {

// A range of a single level counts as complete, which also avoids a division by zero.
double Progress(int index, int first, int last) {
    return last > first ? double(index - first) / (last - first) : 1;
}

}  // namespace

double Ramp::At(double pressure) const {
    return std::lerp(from, to, pressure);
}

int Ramp::WholeAt(double pressure) const {
    return int(std::lround(At(pressure)));
}

double Curve::Pressure(int levelId) const {
    const int index = levelId - 1;
    const int last = int(levels.size()) - 1;
    // The tooth starts after the last hard level and peaks at the next one, or at the hotel's end.
    // With difficulties 0, 0, 1, 0, 0, 1, level 5 has index 4, foot 3 and peak 5, so its tooth is
    // 0.5 and its climb 0.8; a toothDepth of 0.5 makes that 0.65.
    int foot = index;
    while (foot > 0 && levels[foot - 1].difficulty == 0) --foot;
    int peak = index;
    while (peak < last && levels[peak].difficulty == 0) ++peak;
    return std::lerp(Progress(index, 0, last), Progress(index, foot, peak), toothDepth);
}

}  // namespace corvessa::levels
