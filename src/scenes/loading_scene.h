#pragma once

namespace corvessa {

class Object;

/// "Loading": the hotel's lift, whose doors shut over one scene and open on the next.
void BuildLoadingScene(Object& scene);

}  // namespace corvessa
