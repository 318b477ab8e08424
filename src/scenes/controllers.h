#pragma once

#include "engine/base/type_name.h"
#include "engine/runtime/object.h"

namespace corvessa {

/// Adds a controller on an object named after it, to last for the whole run.
template <class Controller>
Controller& AddLasting(Object& scene) {
    auto& controller = scene.AddChild(TypeName(typeid(Controller))).Add<Controller>();
    controller.survivesSceneLoads = true;
    return controller;
}

/// The configuration controllers and the save store, with what it starts once the record has loaded. They read their
/// documents at once, so this belongs in the scene that follows the remote fetch, and in that one only.
void BuildDataControllers(Object& scene);

/// The controllers that each scene after that one has afresh. They need the save record.
void BuildSceneControllers(Object& scene);

}  // namespace corvessa
