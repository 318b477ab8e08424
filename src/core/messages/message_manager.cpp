/*
 * Passes each message to the handlers listed under its type, within the call to `SendMessage`. The
 * lists hold `Ref`s, which turn empty when a handler is destroyed, and empty entries are skipped
 * until a later subscription sweeps them out. `dispatchDepth` counts the sends in progress, nested
 * ones included, and holds that sweep back. `Subscribe` needs a bus that has been created, while
 * `Unsubscribe` and `Announce` do nothing without one.
 */
#include "core/messages/message_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenes.h"

namespace corvessa {
namespace {

/// The bus of the running game.
struct LiveBus {
    Ref<MessageManager> instance;
};

auto Is(const IMessageHandle& handle) {
    return [&handle](const Ref<IMessageHandle>& listed) { return listed.get() == &handle; };
}

void Deliver(IMessageHandle& handle, const Message& message) {
    // Taken before the call, since the handler may be gone by the time the catch block needs its
    // type.
    const std::type_info& handlerType = typeid(handle);
    try {
        handle.Handle(message);
    } catch (...) {
        Log::CurrentException(fmt::format("{} handling message {}", TypeName(handlerType), int(message.type)));
    }
}

}  // namespace

Ref<MessageManager> MessageManager::Instance() {
    return ClassWide<LiveBus>().instance;
}

void MessageManager::OnCreate() {
    // A second bus removes its own object and leaves the first with its subscribers in place.
    if (Instance()) return Destroy(object());
    ClassWide<LiveBus>().instance = this;
    Scenes::Instance().KeepAlive(object());
}

void MessageManager::AddSubcriber(YarroMessageType type, IMessageHandle& handle) {
    auto& handlers = subcribers[type];
    // Sweeping during a dispatch would move the living under its index.
    if (dispatchDepth == 0) std::erase_if(handlers, [](const auto& listed) { return !listed; });
    if (std::ranges::none_of(handlers, Is(handle))) handlers.emplace_back(handle);
}

void MessageManager::RemoveSubcriber(YarroMessageType type, const IMessageHandle& handle) {
    std::erase_if(subcribers[type], Is(handle));
}

void MessageManager::RemoveSubcriber(const IMessageHandle& handle) {
    for (auto& [type, handlers] : subcribers) std::erase_if(handlers, Is(handle));
}

void MessageManager::SendMessage(const Message& message) {
    // Map entries stay where they are on insertion, so this reference holds even if a handler
    // subscribes to a new type.
    const auto& handlers = subcribers[message.type];
    ++dispatchDepth;
    // Counting down keeps newcomers, which are appended, out of reach of the index.
    for (std::size_t i = handlers.size(); i-- > 0;) {
        // Handlers may shorten the list meanwhile. If the one at 2 removes itself and the one at
        // 1, the size is 1, so index 1 is skipped and 0 is still called.
        if (i < handlers.size() && handlers[i]) Deliver(*handlers[i], message);
    }
    --dispatchDepth;
}

void MessageManager::SendMessageWithDelay(Message message, float delay) {
    Start(SendLater(std::move(message), delay));
}

// The message is taken by value so that it lives in the coroutine through the wait.
Routine MessageManager::SendLater(Message message, float delay) {
    co_await Seconds{delay};
    SendMessage(message);
}

void Subscribe(IMessageHandle& handle, std::initializer_list<YarroMessageType> types) {
    for (const YarroMessageType type : types) MessageManager::Instance()->AddSubcriber(type, handle);
}

void Unsubscribe(const IMessageHandle& handle) {
    if (const auto bus = MessageManager::Instance()) bus->RemoveSubcriber(handle);
}

void Announce(YarroMessageType type, std::vector<Message::Value> data) {
    if (const auto bus = MessageManager::Instance()) bus->SendMessage({type, std::move(data)});
}

}  // namespace corvessa
