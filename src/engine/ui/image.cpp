/*
 * Draws a sprite into its object's box, whole or in part. `Draw` settles the area and how much of
 * it shows, then passes on to `DrawSliced`, which keeps borders unstretched, or to `DrawRadial`,
 * which builds a pie from triangles. A bar is made shorter, whereas the horizontal and vertical
 * fills keep their full area and are clipped.
 */
#include "engine/ui/image.h"

#include <array>

namespace corvessa {

void Image::OnAttach() {
    Visual::OnAttach();
    Box::Of(object()).content = this;
}

Rect Image::Bounds() const {
    const Rect area = object().box->rect();
    if (!keepsAspect || !sprite) return area;
    const Vec2 fit = area.Size() / sprite->size;
    // The smaller factor serves both axes: a sprite of 100 by 50 in a box of 200 by 200 has
    // factors 2 and 4, and is shown at 200 by 100.
    return Rect::Around(area.Center(), sprite->size * std::min(fit.x, fit.y));
}

void Image::Draw(const Pen& pen) {
    const float amount = fill == Fill::Whole ? 1 : Clamp01(fillAmount);
    // An amount of 0 has to stop here, since a bar would otherwise still show its two borders.
    if (!sprite || amount == 0) return;
    Rect area = Bounds();
    if (fill == Fill::Radial) return DrawRadial(pen, area, amount);

    Pen cut = pen;
    if (fill == Fill::Bar) {
        // The width runs from the borders alone to the full area: with borders of 20 in a width of
        // 100, an amount of 0.5 gives 60. The inner `min` keeps a very narrow bar inside its area.
        area.max.x = Lerp(std::min(area.max.x, area.min.x + sprite->slice.Total().x), area.max.x, amount);
    } else if (amount < 1) {
        const Rect shown{area.min, area.At(fill == Fill::Horizontal ? Vec2{amount, 1} : Vec2{1, amount})};
        // The clip is in screen space, so the shown part is converted first. Intersecting keeps
        // any clip already set, and working on a copy leaves the caller's pen alone.
        cut.placement.clip = pen.placement.clip.Intersection(pen.placement.toScreen.Bounds(shown));
    }
    DrawSliced(cut, area);
}

void Image::DrawSliced(const Pen& pen, const Rect& area) const {
    const Insets& slice = sprite->slice;
    if (slice.Total() == Vec2{0}) return pen.Draw(*sprite, area, color, material);

    // Where the borders alone would not fit, they shrink, and by the same on both axes so that corners stay round.
    const Vec2 fit = area.Size() / glm::max(slice.Total(), Vec2{1e-3f});
    // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each. The floor of 1e-3 above
    // avoids a division by zero where only one axis has borders.
    const float shrink = std::min({fit.x, fit.y, 1.f});
    const Vec2 low{slice.left, slice.bottom}, high{slice.right, slice.top};
    const std::array<Vec2, 4> edges{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    // Fractions of the sprite, taken from the unshrunk borders: shrinking changes where a border
    // is drawn, not which part of the sprite it shows.
    const std::array<Vec2, 4> parts{Vec2{0}, low / sprite->size, 1.f - high / sprite->size, Vec2{1}};
    const auto cell = [](const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    // Goes row by row from the bottom left: piece 5 is column 2, row 1, the right border. Pieces
    // without area, such as those of a missing border, are skipped.
    for (std::size_t i = 0; i < 9; ++i) {
        const Rect piece = cell(edges, i % 3, i / 3);
        if (!piece.Empty()) pen.Draw(*sprite, piece, cell(parts, i % 3, i / 3), color, material);
    }
}

void Image::DrawRadial(const Pen& pen, const Rect& area, float amount) const {
    // One triangle for each eighth of the turn, from the middle to the rim of the sprite's square.
    const auto rimAt = [](float turn) {
        const Vec2 ray = Direction(90 - turn * 360);
        // Dividing by twice the longer component puts the point on the edge of the unit square: an
        // eighth of a turn gives {1, 1}, the top right corner.
        return Anchor::CENTER + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // The square's corners fall on eighths, so each triangle has a straight rim. An amount of 0.3
    // takes three, the last ending at 0.3 and not at 0.375.
    for (int eighth = 0; float(eighth) < amount * 8; ++eighth) {
        const std::array corners{Anchor::CENTER, rimAt(float(eighth) / 8),
                                 rimAt(std::min(amount, float(eighth + 1) / 8))};
        pen.DrawCutOut(*sprite, area, corners, color, material);
    }
}

}  // namespace corvessa
