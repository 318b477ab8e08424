#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/type_map.h"

namespace corvessa {

/// The base of the interfaces through which the game reaches the device and the outside world.
class ServiceBase {
public:
    virtual ~ServiceBase() = default;

    /// Called at the start of every frame, also while the app is paused: the moment to deliver what has finished.
    virtual void Poll() {}
};

/// The implementations that a run of the game uses, one for each interface. The game asks with `Service<Interface>()`.
class Services {
public:
    /// A later implementation of the same interface replaces the earlier one.
    template <std::derived_from<ServiceBase> Interface>
    void Provide(std::type_identity_t<std::shared_ptr<Interface>> implementation) {
        if (ServiceBase* earlier = Find<Interface>()) std::erase(polled_, earlier);
        polled_.push_back(&byInterface_.Put(std::move(implementation)));
    }

    template <class Interface>
    Interface* Find() const {
        return byInterface_.Find<Interface>();
    }

    void Poll() const {
        for (ServiceBase* service : polled_) service->Poll();
    }

private:
    TypeMap byInterface_;
    std::vector<ServiceBase*> polled_;
};

}  // namespace corvessa
