#pragma once

namespace corvessa {

class Object;

/// The first scene: the services that need no configuration and last for the whole run. Once remote configuration
/// has been fetched or given up on, it gives way to "Splash".
void BuildBootScene(Object& scene);

}  // namespace corvessa
