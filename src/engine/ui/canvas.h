#pragma once

#include <optional>

#include "engine/graphics/visual.h"
#include "engine/ui/box.h"

namespace corvessa {

/// The top of a piece of interface: a box in reference pixels that lays out all below it in every frame.
///
/// A screen canvas covers the screen, by hanging in the world just where the main camera looks. So everything has a
/// position in the world, and a coin can fly from a guest to a counter without any conversion.
class Canvas : public SortingGroup {
public:
    /// A world canvas stays with its object instead, for a label or a clock over a station.
    enum class Space { Screen, World };

    /// Layout runs at the end of each frame and before first-frame hooks. Call this to have it sooner.
    static void LayOutAll();

    explicit Canvas(int layer, Space space = Space::Screen)
        : SortingGroup(layer, space == Space::World), space_(space) {}

    /// 0 fits the reference screen's width and 1 its height, with a blend in between. Unset, all of it always shows.
    std::optional<float> match;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAttach() override;

private:
    void LayOut();
    /// Screen pixels to one reference pixel.
    float Zoom(Vec2 screen) const;

    Space space_;
};

}  // namespace corvessa
