#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/graphics/pen.h"
#include "engine/runtime/object.h"

namespace corvessa {

/// A component that draws. An object has at most one, which is drawn before the object's children.
class Visual : public Component {
public:
    Color color = WHITE;
    Material material = Material::Normal;

    virtual void Draw(const Pen& pen) = 0;
    /// What it covers, in its object's space.
    virtual Rect Bounds() const = 0;
    /// For a clip's "frame" track.
    virtual void ShowFrame(std::string_view /*frame*/) {}

protected:
    void OnAttach() override {
        if (object().visual) throw std::logic_error(object().Path() + " already draws something");
        object().visual = this;
    }
};

/// Takes its object's subtree out of the order of the tree and draws it as one: groups by their `order`, those of one
/// order from the top of the screen down if they ask for that, else as they come. All the rest counts as order 0.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int layer = 0, bool sortsByHeight = true) : order(layer), byHeight(sortsByHeight) {}

    int order;
    /// What stands lower on the screen is drawn in front.
    bool byHeight;

protected:
    void OnAttach() override { object().sortingGroup = this; }
};

}  // namespace corvessa
