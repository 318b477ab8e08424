#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace corvessa {

class Texture;

/// A corner of a triangle: screen pixels from the top left, a premultiplied colour and texture coordinates.
struct Vertex {
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
};

/// One frame as triangles, in as few batches as will give the same picture: a shape joins an earlier batch of its
/// texture whenever nothing drawn since then lies under it. A coarse grid remembers the last batch in each cell.
class DrawList {
public:
    struct Batch {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    Color background = BLACK;

    /// Empties the list, keeping its memory.
    void Begin(Vec2 screenSize);
    /// Adds the part of a convex polygon that lies within `clip`.
    void Add(const Texture& texture, std::span<const Vertex> polygon, const Rect& clip);

    /// In drawing order; each is one draw call.
    std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }

private:
    Batch& BatchFor(const Texture& texture, const Rect& bounds);
    std::span<const Vertex> Clipped(std::span<const Vertex> polygon, const Rect& clip);

    Rect screen_;
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    std::vector<std::uint16_t> lastBatchInCell_;
    int columns_ = 0;
    std::vector<Vertex> clipped_, unclipped_;
};

}  // namespace corvessa
