#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/pointer_handler.h"
#include "engine/motion/animator.h"
#include "engine/storage/json.h"
#include "engine/ui/button.h"

namespace corvessa {

/// What a tutorial points at or waits for a tap on, as its document names it.
struct TutorialTarget {
    /// "anywhere"; the hotel's "checkIn", "room", "maker", "serve", "supply", "dirtyRoom", "checkOut";
    /// "station" (by `id`); or "object" (by `name`, a shown object of any scene).
    std::string at = "anywhere";
    /// A station's item id, or for "maker" the order to make (0: any).
    int id = 0;
    std::string name;
    /// Due only while the clerk holds this item (0: always).
    int holding = 0;
    JSON_FIELDS(at, id, name, holding)

    bool IsAnywhere() const { return at == "anywhere"; }
};

/// Where a target is at this moment.
struct TutorialSpot {
    /// The object whose tap counts: a world thing with a `Selectable`, or a `Button`. Null for a spot that is only
    /// pointed at.
    Ref<Object> thing;
    /// Where the finger reaches the thing, in the world.
    Rect hole;
    /// Where the pointer's finger goes, in the world.
    Vec2 point{0};
};

/// Finds the target in the open scene, or nothing while it is not there or not due: the head of the check-in line
/// once it waits, the room it asked for while the rooms are lit, the station that makes an order shown over a room,
/// the room whose order the clerk holds, the cleaning supply while a room is dirty, the dirty room once the clerk has
/// the cleaning kit, the head of the check-out line.
std::optional<TutorialSpot> FindTutorialSpot(const TutorialTarget& target);
/// What a tap on the target is for has been done already, some other way: the clerk holds the cleaning kit that the
/// supply would give, or the dish that the maker would make.
bool IsTutorialTargetMet(const TutorialTarget& target);

/// The tap that a step waits for. Over the whole screen for "anywhere"; else it leaves a hole over its target,
/// through which the finger reaches the thing itself, and keeps the finger from everything else. A tap on the target
/// raises `onTap` after the thing has answered it.
class TutorialTapArea : public PointerHandler {
public:
    TutorialTarget target;
    Event<> onTap;
    /// Off, it takes no finger itself, and only listens to its target.
    bool blocksOthers = true;
    /// A button of the tutorial's own, below this object, laid over the hole: the finger then reaches it and never the
    /// target, and its tap raises `onTap`. Whoever made it does what the target would have done. Hidden while the
    /// target is not there.
    Ref<Button> cover;

    /// The target is there and due.
    bool Ready() const { return target.IsAnywhere() || FindTutorialSpot(target).has_value(); }
    bool Met() const { return !target.IsAnywhere() && IsTutorialTargetMet(target); }
    /// As last followed; none for "anywhere".
    const std::optional<TutorialSpot>& Spot() const { return spot; }
    /// The hole, in this object's space.
    const Rect& Hole() const { return hole; }

    bool Covers(Vec2 point) const override;
    void OnPointerClick(const Pointer& pointer) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void Follow();
    void Hook(Object* thing);

    std::optional<TutorialSpot> spot;
    Rect hole;
    Ref<Object> hooked;
};

/// The pointing hand, whose finger stays on its target, and the ring beneath it. It hides itself while the target
/// is not there.
class TutorialPointer : public Component {
public:
    TutorialTarget target;
    /// The picture that is hidden and shown; the object itself keeps following.
    Ref<Object> look;

    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

private:
    void Follow();
};

/// Dims the screen around its target, leaving a hole with rounded corners; the whole screen while there is none.
class TutorialShade : public Component {
public:
    TutorialTarget target;
    /// Above, below, left and right of the hole, then the rounded frame about it.
    std::vector<Ref<Object>> pieces;
    Ref<Object> frame;

    void OnLateUpdate() override;
};

/// Places a speech bubble away from what the step points at: at the top when that is low on the screen, and on the
/// side away from it.
class SpeechPlacement : public Component {
public:
    Ref<TutorialTapArea> area;
    TutorialTarget pointed;

    void OnEnable() override { Place(); }

private:
    void Place();
};

/// Restarts a clip whenever its object is shown: the host greets at every appearance.
class PlayOnShow : public Component {
public:
    Ref<Animator> animator;
    std::string clip;

    void OnEnable() override {
        if (animator) animator->Restart(clip);
    }
};

}  // namespace corvessa
