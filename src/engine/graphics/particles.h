#pragma once

#include <vector>

#include "engine/graphics/visual.h"

namespace corvessa {

/// What an emitter gives off. Lengths are reference pixels; each particle draws its own value from every range.
struct ParticleStyle {
    struct Range {
        float min = 0, max = min;
    };

    const Sprite* sprite = nullptr;
    /// Given off at once whenever the emitter is enabled.
    int burst = 0;
    float perSecond = 0;
    Range seconds{1};
    /// The area around the emitter in which they appear.
    Vec2 area{0};
    Range speed;
    Range direction{0, 360};
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    Range scale{1};
    /// What its scale is multiplied by at the end of its life.
    float growth = 1;
    /// Degrees a second. A particle that spins also starts at any angle.
    Range spin;
    std::vector<Color> colors{WHITE};
    /// Particles stay where they appeared when the emitter moves on.
    bool trails = false;
    TimeBase clock = TimeBase::Game;
};

/// Sparkles, dust, steam and confetti. Particles have a random source of their own and never affect the game.
class ParticleEmitter : public Visual {
public:
    /// `pixelsPerUnit` is 1 below a canvas.
    explicit ParticleEmitter(ParticleStyle style, float pixelsPerUnit = PIXELS_PER_UNIT)
        : style_(std::move(style)), unitsPerPixel_(1 / pixelsPerUnit) {}

    /// Whether the steady stream is on. Those already out live on.
    bool emitting = true;

    void Burst(int count);
    int Count() const { return int(particles_.size()); }

    void Draw(const Pen& pen) override;
    Rect Bounds() const override { return Rect::Around(Vec2{0}, style_.area * unitsPerPixel_); }

    void OnEnable() override { Burst(style_.burst); }
    void OnLateUpdate() override;
    void OnDisable() override { particles_.clear(); }

private:
    struct Particle {
        /// Where in the world the emitter was.
        Vec2 source;
        Vec2 position, velocity;
        float rotation, spin, scale, age, lifetime;
        Color color;
    };

    ParticleStyle style_;
    float unitsPerPixel_;
    float owed_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace corvessa
