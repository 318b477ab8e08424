/*
 * Turns the object tree into one list from back to front, for drawing and for whoever asks for the
 * objects. Sorter walks the tree, passing position, opacity and clip down from parent to child and
 * dropping objects into groups; then it sorts the groups and visits their members in the order
 * they were met. DrawFrame resets the list, trims the glyph atlas and only then lets the visuals
 * draw.
 */
#include "engine/graphics/draw_order.h"

#include <deque>
#include <limits>
#include <tuple>

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/font.h"
#include "engine/graphics/visual.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/box.h"

namespace corvessa {
namespace {

/// Walks the tree once, sorting what it meets into groups. It keeps its memory from frame to frame.
class Sorter {
public:
    enum class Take { Everything, WhatDraws };

    // `visit` must not start another ForEach on the same sorter, which would refill the groups
    // being read.
    template <class Visit>
    void ForEach(Take take, const Visit& visit) {
        take_ = take;
        worldToScreen_ = View::Current().WorldToScreen();
        sorted_.clear();
        Walk(WorldRoot(), {worldToScreen_}, NewGroup(0, BEHIND_ALL));
        // Groups with equal order and depth fall back on arrival, as this sort does not keep equal
        // elements in place.
        std::ranges::sort(sorted_, {},
                          [](const Group* group) { return std::tuple(group->order, group->depth, group->arrival); });
        for (const Group* group : sorted_) {
            for (const Placed& placed : group->members) visit(placed);
        }
    }

private:
    static constexpr float BEHIND_ALL = std::numeric_limits<float>::lowest();

    struct Group {
        int order = 0;
        float depth = 0;
        std::size_t arrival = 0;
        std::vector<Placed> members;
    };

    Group* NewGroup(int order, float depth) {
        // `sorted_` doubles as the count of groups in use. They are taken from the front in each
        // walk, so an arrival number set once stays right. A deque keeps the pointers valid as it
        // grows.
        if (sorted_.size() == groups_.size()) groups_.push_back({.arrival = groups_.size()});
        Group& group = groups_[sorted_.size()];
        group.order = order;
        group.depth = depth;
        group.members.clear();
        return sorted_.emplace_back(&group);
    }

    void Walk(const Object& parent, const Placement& above, Group* parentGroup) {
        for (const auto& child : parent.children()) {
            Object& object = *child;
            if (!object.active()) continue;
            // Such an object starts again from the world's transform with a fresh clip, but still
            // fades with its parent.
            Placement here = object.ignoresParentTransform ? Placement{worldToScreen_, above.opacity} : above;
            here.opacity *= object.opacity * object.pose.opacity;
            // Opacity multiplies downwards, so nothing below could be seen either and the whole
            // branch is skipped.
            if (take_ == Take::WhatDraws && here.opacity <= 0) continue;
            here.toScreen = here.toScreen * object.LocalTransform();

            Group* group = parentGroup;
            if (const SortingGroup* own = object.sortingGroup) {
                // Screen y grows downwards, so an object lower on the screen has the greater depth
                // and comes in front. A nested group competes with all groups, not just within its
                // parent's.
                group = NewGroup(own->order, own->byHeight ? here.toScreen.origin.y : BEHIND_ALL);
            }
            if (take_ == Take::Everything || object.visual) group->members.push_back({&object, here});

            if (object.children().empty()) continue;
            // Comes after the object itself was added, so a mask cuts its children only.
            if (object.box && object.box->masks)
                here.clip = here.clip.Intersection(here.toScreen.Bounds(object.box->rect()));
            Walk(object, here, group);
        }
    }

    Take take_ = Take::Everything;
    Transform worldToScreen_;
    std::deque<Group> groups_;
    std::vector<Group*> sorted_;
};

}  // namespace

std::vector<Placed> ObjectsInDrawOrder() {
    std::vector<Placed> all;
    ClassWide<Sorter>().ForEach(Sorter::Take::Everything, [&all](const Placed& placed) { all.push_back(placed); });
    return all;
}

void DrawFrame(DrawList& list) {
    const View view = View::Current();
    list.Begin(view.screenSize);
    list.background = view.background;
    // Has to come before any drawing, because batches keep pointers to textures.
    ClassWide<GlyphAtlas>().ForgetIfOvergrown();
    ClassWide<Sorter>().ForEach(Sorter::Take::WhatDraws, [&list](const Placed& placed) {
        Visual& visual = *placed.object->visual;
        // One visual that throws is logged, and the others still get drawn.
        try {
            if (visual.running()) visual.Draw({list, placed.placement});
        } catch (...) {
            Log::CurrentException(visual.Describe());
        }
    });
}

}  // namespace corvessa
