/*
 * Collects a frame's polygons as triangles grouped by texture. Begin resets the grid and the batch
 * count for a screen size and must come before Add, which cuts a polygon to its clip, lets
 * BatchFor choose a batch and appends the corners as a fan. The grid holds batch numbers, which is
 * what lets a shape go back to an earlier batch without changing what covers what.
 */
#include "engine/graphics/draw_list.h"

namespace corvessa {
namespace {

constexpr float CELL_PIXELS = 16;

int CellOf(float pixel) {
    return int(pixel / CELL_PIXELS);
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
    screen_ = {Vec2{0}, screenSize};
    batchCount_ = 0;
    // One more than the division gives, because a shape may touch the far edge itself: at 1280
    // pixels that is column 80, the 81st.
    columns_ = CellOf(screenSize.x) + 1;
    lastBatchInCell_.assign(std::size_t(columns_) * (CellOf(screenSize.y) + 1), 0);
}

void DrawList::Add(const Texture& texture, std::span<const Vertex> polygon, const Rect& clip) {
    Rect bounds{polygon[0].position, polygon[0].position};
    for (const Vertex& vertex : polygon.subspan(1)) bounds = bounds.Including(vertex.position);
    const Rect visible = bounds.Intersection(clip).Intersection(screen_);
    if (visible.Empty()) return;
    if (!clip.Contains(bounds.min) || !clip.Contains(bounds.max)) polygon = Clipped(polygon, clip);
    // A slanted polygon can miss the clip although its bounds overlap it, and then too few corners
    // are left.
    if (polygon.size() < 3) return;

    Batch& batch = BatchFor(texture, visible);
    const int first = int(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    // Four corners starting at 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (int corner = first + 2; corner < int(batch.vertices.size()); ++corner) {
        batch.indices.push_back(first);
        batch.indices.push_back(corner - 1);
        batch.indices.push_back(corner);
    }
}

DrawList::Batch& DrawList::BatchFor(const Texture& texture, const Rect& bounds) {
    // With a single batch the whole grid is still 0, so there is nothing to look up or mark.
    if (batchCount_ == 1 && batches_[0].texture == &texture) return batches_[0];

    const int left = CellOf(bounds.min.x), width = CellOf(bounds.max.x) - left + 1;
    const int top = CellOf(bounds.min.y), bottom = CellOf(bounds.max.y);
    const auto cells = [&](int row) { return std::span(lastBatchInCell_).subspan(row * columns_ + left, width); };

    std::size_t index = 0;
    // Any batch before the highest one in these cells would be drawn under something that this
    // shape has to cover. An untouched cell also reads 0, which rules nothing out.
    for (int row = top; row <= bottom; ++row) index = std::max<std::size_t>(index, std::ranges::max(cells(row)));
    while (index < batchCount_ && batches_[index].texture != &texture) ++index;
    for (int row = top; row <= bottom; ++row) std::ranges::fill(cells(row), std::uint16_t(index));

    if (index == batchCount_) {
        // Batches left from earlier frames are used again, so their vectors keep their capacity.
        if (++batchCount_ > batches_.size()) batches_.emplace_back();
        batches_[index].texture = &texture;
        batches_[index].vertices.clear();
        batches_[index].indices.clear();
    }
    return batches_[index];
}

std::span<const Vertex> DrawList::Clipped(std::span<const Vertex> polygon, const Rect& clip) {
    clipped_.assign(polygon.begin(), polygon.end());
    // Cuts off what lies beyond one edge after another.
    const auto keep = [this](int axis, float edge, float inwards) {
        std::swap(clipped_, unclipped_);
        clipped_.clear();
        for (std::size_t i = 0; i < unclipped_.size(); ++i) {
            const Vertex &from = unclipped_[i], &to = unclipped_[(i + 1) % unclipped_.size()];
            const float fromDepth = (from.position[axis] - edge) * inwards,
                        toDepth = (to.position[axis] - edge) * inwards;
            if (fromDepth >= 0) clipped_.push_back(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            // The share of the way at which the edge is crossed: from depth 30 to depth -10 it is
            // 30 / 40 = 0.75.
            const float t = fromDepth / (fromDepth - toDepth);
            clipped_.push_back({Lerp(from.position, to.position, t), from.color, Lerp(from.uv, to.uv, t)});
        }
    };
    for (const int axis : {0, 1}) {
        keep(axis, clip.min[axis], 1);
        keep(axis, clip.max[axis], -1);
    }
    return clipped_;
}

}  // namespace corvessa
