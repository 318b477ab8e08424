#pragma once

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/runtime/scenes.h"

namespace corvessa {

/// The base of a controller that is reached as the one instance of its class: `class Foo : public Singleton<Foo>`.
/// It registers when it is created, so all the controllers of a scene are there before anything in it is enabled.
template <class Self>
class Singleton : public Component {
public:
    /// Moves its object out of its scene when it registers, so that it lasts for the whole run. If one is registered
    /// already, the newcomer still takes over and runs `OnRegistered`, but then destroys its own object.
    bool survivesSceneLoads = false;

    /// The registered instance. Without one this logs an error, and the handle is empty.
    static Ref<Self> Instance() {
        if (!registered) Log::Error("{} was asked for before it registered", TypeName(typeid(Self)));
        return registered;
    }

    /// The same without the error, for a caller to whom it may rightly be absent.
    static Ref<Self> Find() { return registered; }

    void OnCreate() final {
        const Ref<Self> earlier = std::exchange(registered, static_cast<Self*>(this));
        const bool isDuplicate = survivesSceneLoads && earlier;
        if (survivesSceneLoads && !isDuplicate) Scenes::Instance().KeepAlive(object());
        OnRegistered();
        if (isDuplicate) {
            Destroy(object());
            registered = earlier;
        }
    }

    /// The start-up hook, in place of `OnCreate`.
    virtual void OnRegistered() {}

private:
    // A weak handle, so it is empty again when the run that registered it has ended.
    static inline Ref<Self> registered;
};

}  // namespace corvessa
