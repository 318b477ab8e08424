#pragma once

#include "engine/graphics/particles.h"
#include "engine/motion/rig.h"
#include "engine/world/nav_agent.h"

namespace corvessa {

/// Runs to where it is sent, facing the way that it goes and kicking up dust.
class Stroller : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Rig> figure;
    Ref<ParticleEmitter> dust;

    void OnUpdate() override {
        const bool runs = agent->HasPath();
        if (runs != dust->emitting) figure->Play(runs ? "Run" : "Idle");
        dust->emitting = runs;
        // The rig is drawn facing left.
        if (std::abs(agent->velocity().x) > 0.1f) figure->object().scale.x = agent->velocity().x > 0 ? -1 : 1;
    }
};

}  // namespace corvessa
