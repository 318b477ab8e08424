#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace corvessa {

/// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// How much of the spare room goes before the content.
constexpr float Lead(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

/// Lays the boxes of its object's active children out in a row, a column or a grid.
class Stack final : public Component, public BoxContent {
public:
    enum class Flow { Row, Column, Grid };

    explicit Stack(Flow direction, float spacing = 0, Insets insets = {})
        : flow(direction), gap(spacing), padding(insets) {}

    Flow flow;
    float gap;
    Insets padding;
    /// Along the flow, where there is room to spare; `Stretch` widens the gaps.
    Align justify = Align::Center;
    /// Across the flow; `Stretch` applies to boxes of automatic size.
    Align align = Align::Center;
    /// Of a grid, whose cells are as large as the largest child and whose last row is centred.
    int columns = 1;

    Vec2 Measure(float maxWidth) override;
    void Arrange(const Rect& area);

protected:
    void OnAttach() override { Box::Of(object()).stack = this; }

private:
    struct Item {
        Box* box;
        Vec2 size;
    };

    int Along() const { return flow == Flow::Column ? 1 : 0; }
    void MeasureItems(float width);
    Vec2 Extent() const;
    void FitToLength(float length, bool mayGrow);
    Vec2 CellSize() const;
    void ArrangeLine(const Rect& inner);
    void ArrangeGrid(const Rect& inner);

    std::vector<Item> items_;
};

}  // namespace corvessa
