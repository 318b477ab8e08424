#include "widgets/effects/gulls.h"

#include <array>
#include <string_view>

#include "widgets/effects/movers.h"

namespace corvessa {
namespace {

/// A gull's way through the sky, in the picture's pixels. Each starts just beyond one edge of the widest screen and
/// ends far beyond the other, so that the slow ends of its eased flight pass out of sight and the sky is empty for a
/// while between crossings.
struct Flight {
    std::string_view gull;
    std::array<Vec2, 5> way;
    float seconds, delay;
};

constexpr std::array<Flight, 3> FLIGHTS{{
    {"Gull1", {{{-900, 196}, {-380, 172}, {100, 222}, {600, 190}, {1400, 214}}}, 28, 0},
    {"Gull2", {{{-960, 172}, {-440, 150}, {40, 196}, {540, 166}, {1340, 190}}}, 28, 0.6f},
    {"Gull3", {{{1000, 128}, {560, 150}, {60, 116}, {-480, 142}, {-1400, 124}}}, 32, 9},
}};

}  // namespace

void FlyGulls(Object& picture) {
    for (const Flight& flight : FLIGHTS) {
        Object* gull = picture.Find(flight.gull);
        if (!gull) continue;
        const Spline way({flight.way.begin(), flight.way.end()});
        // Out of sight until its first flight.
        gull->position = way.At(0);
        if (flight.way.back().x < flight.way.front().x) {
            // Upside down, so that it is upright once it has turned round to face the left.
            gull->scale = {std::abs(gull->scale.x), -std::abs(gull->scale.y)};
        }
        auto& bird = gull->Add<BirdController>(way);
        bird.flyTime = flight.seconds;
        bird.delay = flight.delay;
    }
}

}  // namespace corvessa
