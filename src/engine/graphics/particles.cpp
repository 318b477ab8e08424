/*
 * Keeps short-lived particles as plain records in one vector. Burst rolls a particle's values
 * once; OnLateUpdate then moves, ages and removes particles before it adds the stream's new ones,
 * and Draw derives scale, place and opacity from them without changing them. Motion stays in
 * reference pixels until Draw converts it.
 */
#include "engine/graphics/particles.h"

#include "engine/runtime/runtime.h"

namespace corvessa {
namespace {

/// The particles' own random source, so that effects leave the game's draws alone.
struct ParticleRandom : RandomSource {
    ParticleRandom() : RandomSource(1) {}

    float In(ParticleStyle::Range range) { return Float(range.min, range.max); }
};

/// In quickly, and out over the last part of its life.
float OpacityAt(float life) {
    // Full from 0.1 to 0.6 of the life; at 0.05 the first ramp gives 0.5, and at 0.8 the second
    // does.
    return Clamp01(std::min(life / 0.1f, (1 - life) / 0.4f));
}

}  // namespace

void ParticleEmitter::Burst(int count) {
    auto& random = ClassWide<ParticleRandom>();
    for (int i = 0; i < count; ++i) {
        const float heading = random.In(style_.direction), spin = random.In(style_.spin);
        particles_.push_back({
            .source = style_.trails ? object().WorldPosition() : Vec2{0},
            .position = style_.area * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)},
            .velocity = Direction(heading) * random.In(style_.speed),
            .rotation = spin == 0 ? 0 : random.Float(0, 360),
            .spin = spin,
            .scale = random.In(style_.scale),
            .age = 0,
            .lifetime = random.In(style_.seconds),
            .color = style_.colors.at(std::size_t(random.Int(0, int(style_.colors.size())))),
        });
    }
}

void ParticleEmitter::OnLateUpdate() {
    const float seconds = std::min(Time::Delta(style_.clock), Time::LONGEST_STEP);
    for (Particle& particle : particles_) {
        // Dividing by a positive drag cannot turn the velocity round, however long the step: with
        // drag 2 and 0.1 seconds, 120 becomes 100.
        particle.velocity = (particle.velocity + style_.gravity * seconds) / (1 + style_.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting) return;
    // The fraction carries over: at 30 a second and 60 frames a second, one particle appears every
    // other frame.
    owed_ += style_.perSecond * seconds;
    const int due = int(owed_);
    owed_ -= float(due);
    if (due > 0) Burst(due);
}

void ParticleEmitter::Draw(const Pen& pen) {
    if (!style_.sprite || particles_.empty()) return;
    // With trails, the source is a world position, and the inverse cancels the emitter's movement
    // since; otherwise it is zero and the particles move along with the object.
    const Transform fromWorld = style_.trails ? object().WorldTransform().Inverse() : Transform{};
    Pen own = pen;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float scale = particle.scale * Lerp(1.f, style_.growth, life) * unitsPerPixel_;
        const Vec2 position = fromWorld(particle.source) + particle.position * unitsPerPixel_;
        own.placement.toScreen = pen.placement.toScreen * Transform::Of(position, particle.rotation, Vec2{scale});
        own.placement.opacity = pen.placement.opacity * OpacityAt(life);
        own.Draw(*style_.sprite, style_.sprite->Frame(), particle.color * color, material);
    }
}

}  // namespace corvessa
