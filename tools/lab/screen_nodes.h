#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/runtime/object.h"

namespace corvessa {

/// An object that is shown: active, not faded out, and with something of it on the screen.
struct ScreenNode {
    Object* object;
    /// In screen pixels from the top left. An object without an extent of its own has that of what is below it.
    Rect rect;
};

/// What a player could see at this moment, and where they could tap it.
class ScreenNodes {
public:
    ScreenNodes();

    /// From the back to the front.
    const std::vector<ScreenNode>& all() const { return nodes_; }
    /// Those whose path ends so, from the front to the back.
    std::vector<ScreenNode> Named(std::string_view pathEnd) const;

    /// A pixel at which nothing in front of the node would take the finger.
    std::optional<Vec2> FreeSpot(const ScreenNode& node) const;
    /// It has a control that would answer a tap now.
    bool IsTappable(const ScreenNode& node) const;

private:
    std::vector<const Object*> drawOrder_;
    std::vector<ScreenNode> nodes_;
};

}  // namespace corvessa
