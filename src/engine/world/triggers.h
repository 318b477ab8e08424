#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/runtime/object.h"

namespace corvessa {

/// A rectangle of the world: a body, or a trigger area that notices bodies. Nothing is pushed or stopped by one.
/// Overlaps are found after each fixed step, and both sides hear of them; tell areas apart by their object's `tag`.
class Collider : public Component {
public:
    enum class Kind { Body, Trigger };

    static void DetectAll();

    Collider(Kind kind, const Rect& localArea) : area(localArea), kind_(kind) {}

    /// In its object's space.
    Rect area;
    /// With the other side. One that is disabled leaves without a word, and enters anew when it is enabled.
    Event<Collider&> onTriggerEnter, onTriggerExit;

    void OnEnable() override;
    void OnDisable() override;

private:
    Kind kind_;
    Rect worldArea_;
    /// Of a body: the trigger areas that it is in.
    std::vector<Ref<Collider>> inside_;
};

}  // namespace corvessa
