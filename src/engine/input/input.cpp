/*
 * Queues what the window reports and acts on it in Dispatch, so hit tests and handlers run at one
 * point of the frame. A press finds the topmost object, collects the handlers from there up to the
 * first control, and separately finds one that may drag. Moves either stay a press or, past a
 * threshold, become a drag for good; a release or Cancel ends the gesture. Handlers are told
 * through Tell, which contains their exceptions.
 */
#include "engine/input/input.h"

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/box.h"

namespace corvessa {
namespace {

/// How far a finger may wander before it drags, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 1.f / 60;

std::vector<PointerHandler*> HandlersOf(const Object& object) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : object.components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->running()) handlers.push_back(handler);
    }
    return handlers;
}

bool Blocks(const Object& object) {
    return object.box && object.box->blocksInput;
}

/// The handlers from `hit` upwards, as far as the first object that blocks or has a handler for which `isLast` holds.
std::vector<Ref<PointerHandler>> HandlersAbove(const Object* hit, bool (PointerHandler::*isLast)() const) {
    std::vector<Ref<PointerHandler>> chain;
    for (; hit; hit = hit->parent()) {
        const std::vector<PointerHandler*> handlers = HandlersOf(*hit);
        chain.insert(chain.end(), handlers.begin(), handlers.end());
        // Tested after the insert, so the object that ends the walk still has its handlers in the
        // chain. A listener inside a button gives listener, then button.
        if (Blocks(*hit) || std::ranges::any_of(handlers, isLast)) break;
    }
    return chain;
}

Ref<PointerHandler> DragHandlerAbove(const Object* hit) {
    // The chain may begin with handlers that take no drags, so they are passed over here; a
    // blocking object without a taker ends the search with null.
    for (const auto& handler : HandlersAbove(hit, &PointerHandler::TakesDrags)) {
        if (handler->TakesDrags()) return handler;
    }
    return nullptr;
}

void Tell(const Ref<PointerHandler>& handler, const std::function<void(PointerHandler&)>& what) {
    // An earlier handler may have stopped this one, so it is checked when its turn comes.
    if (!handler || !handler->running()) return;
    try {
        what(*handler);
    } catch (...) {
        // Logged here so that the remaining handlers and queued events still get their turn.
        Log::CurrentException(handler->Describe());
    }
}

}  // namespace

Input& Input::Instance() {
    return ClassWide<Input>();
}

Object* Input::ObjectAt(Vec2 pixel) {
    const std::vector<Placed> objects = ObjectsInDrawOrder();
    // Backwards through the draw order, so that what is drawn last, and so on top, is found first.
    for (auto placed = objects.rbegin(); placed != objects.rend(); ++placed) {
        const auto& [object, placement] = *placed;
        // The clip is in screen pixels, while the tests below use the object's own space. An
        // object scaled to nothing has no inverse and cannot be hit.
        if (!placement.clip.Contains(pixel) || placement.toScreen.Determinant() == 0) continue;
        const Vec2 point = placement.toScreen.Inverse()(pixel);
        const auto covers = [point](const PointerHandler* handler) { return handler->Covers(point); };
        if ((Blocks(*object) && object->box->rect().Contains(point)) ||
            std::ranges::any_of(HandlersOf(*object), covers)) {
            return object;
        }
    }
    return nullptr;
}

Object* Input::ReceiverAt(Vec2 pixel) {
    const auto chain = HandlersAbove(ObjectAt(pixel), &PointerHandler::IsControl);
    // The chain's last handler is the one nearest the root. An object that blocks but has no
    // handlers gives null.
    return chain.empty() ? nullptr : &chain.back()->object();
}

void Input::Press(Vec2 pixel) {
    queue_.emplace_back([this, pixel] { HandlePress(pixel); });
}

void Input::Move(Vec2 pixel) {
    queue_.emplace_back([this, pixel] { HandleMove(pixel); });
}

void Input::Release(Vec2 pixel) {
    queue_.emplace_back([this, pixel] { HandleRelease(pixel); });
}

void Input::Wheel(Vec2 pixel, float notches) {
    queue_.emplace_back([pixel, notches] {
        Tell(DragHandlerAbove(ObjectAt(pixel)), [notches](PointerHandler& handler) { handler.OnWheel(notches); });
    });
}

void Input::Type(std::string text) {
    queue_.emplace_back([this, text = std::move(text)] {
        // The focus is read on dispatch, so an earlier press in the queue counts. The copy lets
        // the handler move the focus while Tell still uses it.
        Tell(Ref(focus_), [&text](PointerHandler& handler) { handler.OnText(text); });
    });
}

void Input::Strike(Key key) {
    queue_.emplace_back([this, key] { Tell(Ref(focus_), [key](PointerHandler& handler) { handler.OnKey(key); }); });
}

void Input::Dispatch() {
    wentDown_ = false;
    // The queue is emptied first, so events added by a handler wait for the next Dispatch and do
    // not disturb this loop.
    for (const auto& handle : std::exchange(queue_, {})) handle();
}

void Input::Cancel() {
    queue_.clear();
    TellPressed(&PointerHandler::OnPointerUp);
    EndGesture();
}

void Input::Track(Vec2 pixel) {
    // Both through the present view, so that the camera's movement does not count as the finger's.
    const View view = View::Current();
    pointer_ = {view.ScreenToWorld(pixel), view.ScreenToWorld(std::exchange(lastPixel_, pixel))};
}

void Input::HandlePress(Vec2 pixel) {
    if (isDown_) return;
    // Setting the last pixel as well makes both positions equal, so a press carries no movement
    // from the previous gesture.
    pressedAt_ = lastPixel_ = pixel;
    Track(pixel);
    wentDown_ = isDown_ = overPressed_ = true;
    // Dropped before the handlers hear of the press, so that one of them can claim it anew.
    focus_ = nullptr;

    const Object* hit = ObjectAt(pixel);
    pressed_ = HandlersAbove(hit, &PointerHandler::IsControl);
    dragged_ = DragHandlerAbove(hit);
    Tell(dragged_, &PointerHandler::OnGrab);
    TellPressed(&PointerHandler::OnPointerDown);
}

void Input::HandleMove(Vec2 pixel) {
    if (!isDown_) return;
    Track(pixel);
    if (dragged_ && !dragging_ &&
        glm::distance(pixel, pressedAt_) > Runtime::Current().screenSize().y * DRAG_THRESHOLD) {
        dragging_ = true;
        TellPressed(&PointerHandler::OnPointerUp);
        // With nothing pressed any more, the release cannot click. Dragging stays on even if the
        // finger returns.
        pressed_.clear();
    }
    if (dragging_) return Tell(dragged_, [this](PointerHandler& handler) { handler.OnDrag(pointer_); });
    // The exchange stores the new answer and yields the old one, so only the step from on to off
    // tells of an exit. Sliding back on is silent, and a release there still clicks.
    if (std::exchange(overPressed_, IsOverPressed(pixel)) && !overPressed_) TellPressed(&PointerHandler::OnPointerExit);
}

void Input::HandleRelease(Vec2 pixel) {
    if (!isDown_) return;
    Track(pixel);
    // Up comes first, so that a button that shrank under the finger is judged at its full size.
    TellPressed(&PointerHandler::OnPointerUp);
    if (IsOverPressed(pixel)) TellPressed(&PointerHandler::OnPointerClick);
    EndGesture();
}

bool Input::IsOverPressed(Vec2 pixel) const {
    return !pressed_.empty() && pressed_.back() && &pressed_.back()->object() == ReceiverAt(pixel);
}

void Input::TellPressed(Hook hook) const {
    // Loops over a copy, because a handler may end the gesture and so clear the list.
    for (const auto& pressed : std::vector(pressed_)) {
        Tell(pressed, [this, hook](PointerHandler& handler) { (handler.*hook)(pointer_); });
    }
}

void Input::EndGesture() {
    // The flag falls before the call, so a handler that cancels input from there is not told of
    // the end twice.
    if (std::exchange(dragging_, false)) Tell(dragged_, &PointerHandler::OnDragEnd);
    isDown_ = false;
    pressed_.clear();
    dragged_ = nullptr;
}

}  // namespace corvessa
