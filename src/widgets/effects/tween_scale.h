#pragma once

#include <vector>

#include "engine/runtime/object.h"

namespace corvessa {

/// Bounces its targets when the `Selectable` on its object is touched.
class TweenScale : public Component {
public:
    std::vector<Ref<Object>> targets;

    void OnFirstFrame() override;
    void OnSelect();

private:
    std::vector<Vec2> originScales;
};

}  // namespace corvessa
