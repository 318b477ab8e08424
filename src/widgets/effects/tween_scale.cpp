/*
 * Records the targets' scales on the first frame, and at each touch bounces those that still exist
 * back to them.
 */
#include "widgets/effects/tween_scale.h"

#include "engine/input/pointer_handler.h"
#include "widgets/effects/bounce.h"

namespace corvessa {

void TweenScale::OnFirstFrame() {
    object().Need<Selectable>().onSelect.Add(*this, &TweenScale::OnSelect);
    for (const Ref<Object>& target : targets) originScales.push_back(target->scale);
}

void TweenScale::OnSelect() {
    // Targets added after the first frame have no recorded scale.
    for (std::size_t i = 0; i < originScales.size(); ++i) {
        if (targets[i]) Bounce(*targets[i], originScales[i]);
    }
}

}  // namespace corvessa
