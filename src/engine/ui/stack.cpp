/*
 * Measures the children that take part, fits their sizes to the room along the flow, and places
 * each in a row, a column or a grid. Measure and Arrange both start by refilling items_, which the
 * other methods read and resize, so neither relies on the other having run. Offsets count right
 * and down from the top left corner, while y in a rect points up.
 */
#include "engine/ui/stack.h"

namespace corvessa {
namespace {

/// The area of that size whose top left corner lies so far right of and below the top left corner of `outer`.
Rect FromTopLeft(const Rect& outer, Vec2 offset, Vec2 size) {
    const Vec2 bottomLeft{outer.min.x + offset.x, outer.max.y - offset.y - size.y};
    return {bottomLeft, bottomLeft + size};
}

}  // namespace

void Stack::MeasureItems(float width) {
    items_.clear();
    for (const auto& child : object().children()) {
        Box* box = child->box;
        if (!child->activeSelf() || !box || box->floating || child->ignoresParentTransform) continue;
        items_.push_back({box, box->Measure(width)});
    }
}

Vec2 Stack::CellSize() const {
    Vec2 largest{0};
    for (const Item& item : items_) largest = glm::max(largest, item.size);
    return largest;
}

Vec2 Stack::Extent() const {
    const int count = int(items_.size());
    if (count == 0) return Vec2{0};
    if (flow == Flow::Grid) {
        // Five items in 2 columns take 2 by 3 cells; the last gap in each direction is taken off
        // again.
        const Vec2 cells{std::min(count, columns), (count + columns - 1) / columns};
        return cells * (CellSize() + gap) - gap;
    }
    // This gives the size across the flow; the one along it is replaced by the sum.
    Vec2 extent = CellSize();
    extent[Along()] = gap * float(count - 1);
    for (const Item& item : items_) extent[Along()] += item.size[Along()];
    return extent;
}

/// Growing boxes share what the others leave. In a row without any, boxes of automatic width give way when it is tight.
void Stack::FitToLength(float length, bool mayGrow) {
    const int along = Along();
    const float spare = length - Extent()[along];
    if (spare > 0 && !mayGrow) return;

    const bool anyGrows = std::ranges::any_of(items_, [](const Item& item) { return item.box->grow > 0; });
    if (!anyGrows && (spare >= 0 || flow != Flow::Row)) return;
    const auto shareOf = [&](const Item& item) {
        return anyGrows ? item.box->grow : item.box->size.x == AUTO ? item.size.x : 0;
    };

    // The sharers' own sizes go back into the pot. With length 300, no gaps, a fixed box of 120
    // and growing ones of 50 and 30 with shares 1 and 2, spare is 100 and room 180, so they get 60
    // and 120.
    float shares = 0, room = spare;
    for (const Item& item : items_) {
        shares += shareOf(item);
        if (shareOf(item) > 0) room += item.size[along];
    }
    for (Item& item : items_) {
        if (shareOf(item) <= 0) continue;
        item.size[along] = std::max(0.f, room) * shareOf(item) / shares;
        // A narrower box may wrap onto more lines, so its height is asked for again.
        if (flow == Flow::Row) item.size.y = item.box->Measure(item.size.x).y;
    }
}

Vec2 Stack::Measure(float maxWidth) {
    const float width = maxWidth - padding.Total().x;
    MeasureItems(width);
    // Growing boxes claim spare room only in Arrange; here a row is at most squeezed into the
    // width on offer.
    if (flow == Flow::Row) FitToLength(width, false);
    return Extent() + padding.Total();
}

void Stack::Arrange(const Rect& area) {
    const Rect inner = area.Inset(padding);
    MeasureItems(inner.Size().x);
    if (items_.empty()) return;
    if (flow == Flow::Grid) return ArrangeGrid(inner);
    ArrangeLine(inner);
}

void Stack::ArrangeLine(const Rect& inner) {
    const int along = Along(), across = 1 - along;
    const Vec2 room = inner.Size();
    FitToLength(room[along], true);

    const float spare = room[along] - Extent()[along];
    // Three items that leave 40 get 20 more in each of the two gaps. A single item cannot spread
    // and is centred, as Lead gives a half for Stretch.
    const bool spreads = justify == Align::Stretch && items_.size() > 1 && spare > 0;
    const float step = gap + (spreads ? spare / float(items_.size() - 1) : 0);
    Vec2 offset{0};
    offset[along] = spreads ? 0 : spare * Lead(justify);
    for (Item& item : items_) {
        if (align == Align::Stretch && item.box->size[across] == AUTO) item.size[across] = room[across];
        offset[across] = (room[across] - item.size[across]) * Lead(align);
        item.box->Place(FromTopLeft(inner, offset, item.size));
        offset[along] += item.size[along] + step;
    }
}

void Stack::ArrangeGrid(const Rect& inner) {
    const Vec2 cell = CellSize(), pitch = cell + gap;
    const float top = (inner.Size().y - Extent().y) * Lead(align);
    const int count = int(items_.size());
    for (int i = 0; i < count; ++i) {
        // With 5 items in 3 columns the second row holds 2, and its left edge is worked out from
        // those alone.
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const float left = (inner.Size().x - (float(inRow) * pitch.x - gap)) * Lead(justify);
        items_[std::size_t(i)].box->Place(FromTopLeft(inner, Vec2{left, top} + Vec2{i % columns, row} * pitch, cell));
    }
}

}  // namespace corvessa
