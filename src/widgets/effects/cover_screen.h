#pragma once

#include "engine/ui/box.h"

namespace corvessa {

/// Enlarges a centred backdrop below a canvas on a screen so wide or so tall that its edge would show.
class CoverScreen : public Component {
public:
    /// What a backdrop is painted to cover: every screen from 4:3 to 21:9.
    static constexpr Vec2 PAINTED{1680, 960};

    void OnUpdate() override {
        const Vec2 needed = object().parent()->Need<Box>().rect().Size() / PAINTED;
        object().scale = Vec2{std::max({1.f, needed.x, needed.y})};
    }
};

}  // namespace corvessa
