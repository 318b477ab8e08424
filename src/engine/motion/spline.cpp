/*
 * Turns a list of anchors into closely spaced points with the distance travelled up to each, so
 * that equal fractions cover about equal lengths. `At` searches those distances and `Heading`
 * compares two results of `At`. The samples go stale when an anchor changes, so whatever changes
 * one must call `Sample`.
 */
#include "engine/motion/spline.h"

#include <utility>

namespace corvessa {
namespace {

constexpr int SAMPLES_PER_SPAN = 24;

/// The curve from `b` to `c`, which passes each in the direction from the anchor before it to the one after. Its
/// handles go by its own length, so a short span between long ones does not loop.
Vec2 SpanAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const auto handle = [reach = glm::distance(b, c) / 3](Vec2 heading) {
        // A heading of zero, as when both neighbours coincide, has no direction and cannot be
        // normalized, so the handle stays on its anchor.
        return heading == Vec2{0} ? heading : glm::normalize(heading) * reach;
    };
    const Vec2 leaving = b + handle(c - a), arriving = c - handle(d - b), middle = Lerp(leaving, arriving, t);
    // Repeated interpolation between the four control points, which gives a cubic Bézier curve.
    return Lerp(Lerp(Lerp(b, leaving, t), middle, t), Lerp(middle, Lerp(arriving, c, t), t), t);
}

}  // namespace

Spline::Spline(std::vector<Vec2> anchors) : anchors_(std::move(anchors)) {
    Sample();
}

void Spline::MoveLastAnchor(Vec2 to) {
    if (anchors_.empty()) return;
    anchors_.back() = to;
    Sample();
}

void Spline::Sample() {
    if (anchors_.empty()) return;
    // The two lists grow together: entry i of one belongs to entry i of the other. Three anchors
    // make 2 * 24 + 1 = 49 entries.
    points_ = {anchors_.front()};
    distances_ = {0};
    const int last = int(anchors_.size()) - 1;
    // The ends have no neighbour beyond them, so the end anchor stands in for it.
    const auto anchor = [&](int i) { return anchors_[std::size_t(std::clamp(i, 0, last))]; };
    for (int span = 0; span < last; ++span) {
        for (int step = 1; step <= SAMPLES_PER_SPAN; ++step) {
            const Vec2 point = SpanAt(anchor(span - 1), anchor(span), anchor(span + 1), anchor(span + 2),
                                      float(step) / SAMPLES_PER_SPAN);
            distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
            points_.push_back(point);
        }
    }
}

Vec2 Spline::At(float fraction) const {
    if (anchors_.empty()) return Vec2{0};
    const float distance = Clamp01(fraction) * distances_.back();
    // With distances 0, 2 and 6, a fraction of 0.5 is 3 along, so `next` is 2 and the point lies a
    // quarter of the way from the second to the third. The entry found is strictly farther, so the
    // divisor is not zero.
    const auto next = std::size_t(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    // The full length has nothing beyond it, and neither has a path of a single anchor.
    if (next == distances_.size()) return anchors_.back();
    return Lerp(points_[next - 1], points_[next],
                (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]));
}

Vec2 Spline::Heading(float fraction) const {
    constexpr float NEARBY = 0.005f;
    // At either end `At` clamps one of the two, so the step is shorter but still points along the
    // path.
    const Vec2 step = At(fraction + NEARBY) - At(fraction - NEARBY);
    return step == Vec2{0} ? Vec2{1, 0} : glm::normalize(step);
}

}  // namespace corvessa
