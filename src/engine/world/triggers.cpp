/*
 * Turns overlaps between bodies and trigger areas into enter and exit events. World areas are
 * refreshed first, then each pair is compared with the body's `inside_` list, and handlers run
 * last, from a collected list, so what they change cannot upset the pair loops.
 */
#include "engine/world/triggers.h"

#include "engine/base/log.h"
#include "engine/runtime/roster.h"

namespace corvessa {

void Collider::OnEnable() {
    Roster<Collider>::Join(*this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(*this);
    inside_.clear();
    for (Collider* other : Roster<Collider>::Members()) std::erase(other->inside_, Ref(this));
}

void Collider::DetectAll() {
    struct Crossing {
        Collider *body, *trigger;
        Event<Collider&> Collider::* event;
    };

    const std::vector<Collider*>& all = Roster<Collider>::Members();
    for (Collider* collider : all) collider->worldArea_ = collider->object().WorldTransform().Bounds(collider->area);

    std::vector<Crossing> crossings;
    for (Collider* trigger : all) {
        if (trigger->kind_ != Kind::Trigger) continue;
        for (Collider* body : all) {
            if (body->kind_ != Kind::Body) continue;
            const bool overlaps = body->worldArea_.Overlaps(trigger->worldArea_);
            // Erasing doubles as the lookup: the count says whether the pair overlapped last time.
            // Before 0 and overlapping now is an enter, before 1 and apart now an exit; equal
            // answers give no event.
            const bool overlapped = std::erase(body->inside_, Ref(trigger)) > 0;
            if (overlaps) body->inside_.emplace_back(trigger);
            if (overlaps == overlapped) continue;
            crossings.push_back({body, trigger, overlaps ? &Collider::onTriggerEnter : &Collider::onTriggerExit});
        }
    }

    for (const auto& [body, trigger, event] : crossings) {
        try {
            if (body->running() && trigger->running()) (body->*event)(*trigger);
            // Asked again, as the body's own handler may just have disabled either side.
            if (body->running() && trigger->running()) (trigger->*event)(*body);
        } catch (...) {
            Log::CurrentException(body->Describe());
        }
    }
}

}  // namespace corvessa
