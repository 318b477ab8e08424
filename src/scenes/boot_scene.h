#pragma once

namespace corvessa {

class Object;

/// The first scene: the services that need no configuration and last for the whole run.
void BuildBootScene(Object& scene);

}  // namespace corvessa
