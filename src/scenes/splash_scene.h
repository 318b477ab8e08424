#pragma once

namespace corvessa {

class Object;

/// "Splash": the title screen. It comes after the remote fetch, so this is where configuration and the save are read.
void BuildSplashScene(Object& scene);

}  // namespace corvessa
