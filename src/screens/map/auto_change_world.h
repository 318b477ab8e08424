#pragma once

#include "engine/runtime/scenes.h"

namespace corvessa {

/// Takes the lobby to the world of the level to play, by itself, and then goes. The lobby makes one when the two are
/// apart, after a new hotel has opened.
class AutoChangeWorld : public Component {
public:
    static constexpr double LIFE_SECONDS = 2;

    void OnFirstFrame() override { Change(); }

private:
    Async Change();
};

/// The template that the lobby copies.
Object& BuildAutoChangeWorld(Object& parent);

}  // namespace corvessa
