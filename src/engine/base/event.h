#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace corvessa {

/// A list of callbacks, called in the order in which they were added. Each belongs to an owner and ends with it.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const Tracked& owner, Callback callback) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.Alive(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner.trackingId(), std::move(callback)}));
    }

    /// Adds a method of the owner. It may take the event's arguments, or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        Add(owner, [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
                (owner.*method)(args...);
            } else {
                (owner.*method)();
            }
        });
    }

    /// Removes every callback of that owner.
    void Remove(const Tracked& owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner.trackingId()) listener->owner = {};
        }
    }

    void Clear() {
        for (const auto& listener : listeners_) listener->owner = {};
    }

    /// Whether anyone alive listens.
    bool HasListeners() const {
        return std::ranges::any_of(listeners_, [](const auto& listener) { return listener->owner.Alive(); });
    }

    /// Raises the event. A callback added meanwhile waits for the next time; one removed meanwhile is not called.
    void operator()(const Args&... args) const {
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->owner.Alive()) listener->callback(args...);
        }
    }

private:
    struct Listener {
        Tracked::Id owner;
        Callback callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
    return [id = owner.trackingId(), callback = std::move(callback)](auto&&... args) mutable {
        if (id.Alive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace corvessa
