/*
 * Takes a snapshot of the objects that are drawn, with their rectangles on the screen, and finds
 * pixels where a tap would reach them. The constructor fills both lists from one walk in draw
 * order. FreeSpot then holds a node against live hit tests of the input system, and IsTappable
 * builds on it. The nodes only point to their objects, so a snapshot is good for the moment it was
 * made and must not be used once objects are destroyed.
 */
#include "lab/screen_nodes.h"

#include <array>
#include <unordered_map>

#include "engine/graphics/draw_order.h"
#include "engine/graphics/visual.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/box.h"

namespace corvessa {
namespace {

constexpr float FAINTEST = 0.01f;

// The touch area comes before the box, and the box before the picture, since the area is what a
// finger meets. An object with none of them gets an empty extent, and the constructor passes over
// it.
Rect OwnExtent(const Object& object) {
    if (const auto* selectable = object.Get<Selectable>()) return selectable->area;
    if (object.box) return object.box->rect();
    return object.visual && object.visual->running() ? object.visual->Bounds() : Rect{};
}

}  // namespace

ScreenNodes::ScreenNodes() {
    const std::vector<Placed> placed = ObjectsInDrawOrder();
    const Rect screen{Vec2{0}, Runtime::Current().screenSize()};
    std::unordered_map<const Object*, Rect> own, below;
    for (const auto& [object, placement] : placed) {
        drawOrder_.push_back(object);
        const Rect extent = OwnExtent(*object);
        const Rect rect = placement.toScreen.Bounds(extent).Intersection(placement.clip).Intersection(screen);
        if (extent.Empty() || rect.Empty() || placement.opacity < FAINTEST) continue;
        own[object] = rect;
        for (const Object* above = object->parent(); above; above = above->parent()) {
            // Starts from the first shown descendant's rectangle; an empty one would pull the
            // union towards the top left corner.
            Rect& all = below.try_emplace(above, rect).first->second;
            all = all.Including(rect.min).Including(rect.max);
        }
    }
    for (const auto& [object, placement] : placed) {
        // A scene is an object whose parent has no parent itself. The first parent is followed
        // without a test, so the draw order must not contain a root.
        const bool isScene = !object->parent()->parent();
        const auto& rects = own.contains(object) ? own : below;
        if (!isScene && rects.contains(object)) nodes_.push_back({object, rects.at(object)});
    }
}

std::vector<ScreenNode> ScreenNodes::Named(std::string_view pathEnd) const {
    std::vector<ScreenNode> named;
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (node->object->PathEndsWith(pathEnd)) named.push_back(*node);
    }
    return named;
}

std::optional<Vec2> ScreenNodes::FreeSpot(const ScreenNode& node) const {
    // Tries the middle first and then moves outwards, 25 spots in all. For a node 100 pixels wide
    // that starts at 200, x goes through 250, 225, 275, 205 and 295.
    constexpr std::array FRACTIONS{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const auto depth = [this](const Object* object) { return std::ranges::find(drawOrder_, object); };
    const bool isControl = node.object->Get<PointerHandler>() != nullptr;
    for (const float y : FRACTIONS) {
        for (const float x : FRACTIONS) {
            const Vec2 spot = node.rect.At({x, y});
            const Object* hit = Input::ObjectAt(spot);
            // A hit inside the node is enough for a plain object, but a control must be the
            // receiver or the hit itself, since a button within it could take the tap. A hit
            // elsewhere, or none, rules a control out; a plain object still passes if what was hit
            // is drawn behind it. An object missing from drawOrder_ counts as in front.
            const bool free = hit && node.object->Holds(*hit)
                                  ? !isControl || Input::ReceiverAt(spot) == node.object || hit == node.object
                                  : !isControl && (!hit || depth(hit) < depth(node.object));
            if (free) return spot;
        }
    }
    return std::nullopt;
}

bool ScreenNodes::IsTappable(const ScreenNode& node) const {
    const auto answers = [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && handler->running() && handler->IsControl() && handler->Responds();
    };
    return std::ranges::any_of(node.object->components(), answers) && FreeSpot(node);
}

}  // namespace corvessa
