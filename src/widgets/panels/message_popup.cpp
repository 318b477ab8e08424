/*
 * Makes a toast, fills in its text and only then places it, because the size of the bubble depends
 * on the text.
 */
#include "widgets/panels/message_popup.h"

#include "engine/motion/animator.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/canvas.h"

namespace corvessa {
namespace {

constexpr float LIFE_SECONDS = 1.25f;
/// Deeper at the top, towards which it floats.
constexpr Insets SCREEN_MARGIN{12, 44, 12, 12};

}  // namespace

MessagePopup& MessagePopup::Spawn(Vec2 position, Phrase message) {
    MessagePopup& toast = Instantiate(BuildMessagePopup);
    toast.Init(std::move(message));
    toast.PlaceAt(position);
    return toast;
}

void MessagePopup::OnEnable() {
    object().Need<Animator>().Restart("Appear");
    DestroyAfter(object(), LIFE_SECONDS, TimeBase::Real);
}

void MessagePopup::PlaceAt(Vec2 position) const {
    // Without this the bubble's rectangle would not yet fit the new text.
    Canvas::LayOutAll();
    const Rect room = object().box->rect().Inset(SCREEN_MARGIN), extent = bubble->rect();
    Object& placed = bubble->object();
    placed.SetWorldPosition(position);
    // With room from 12 to 708 and a bubble reaching from -100 to 100, the position stays within
    // 112 and 608.
    placed.position = glm::clamp(placed.position, room.min - extent.min, room.max - extent.max);
}

}  // namespace corvessa
