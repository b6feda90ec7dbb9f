#pragma once

#include "engine/core/Random.h"
#include "engine/render/particles/ParticleEffect.h"

#include <memory>

namespace Engine {

struct RenderFrame;

/// A particle as it looks now, in the plane of its effect.
struct ParticleLook {
    const ParticleEmitter* emitter = nullptr;
    Vec2 position{};
    Vec2 xAxis{};  // the whole width and height
    Vec2 yAxis{};
    Color color;
};

/// One playing of an effect. It needs no graphics.
class ParticleSimulation {
public:
    /// Starts emitting with the first `Advance`.
    ParticleSimulation(std::shared_ptr<const ParticleEffect> effect, RandomGenerator random);

    void Advance(float seconds);

    /// False once nothing is left and nothing is to come.
    bool IsAlive() const;
    /// Back to front.
    std::vector<ParticleLook> Looks() const;
    /// Shows the particles in the world, around `origin`.
    void AddTo(RenderFrame& frame, Vec3 origin, float scale = 1.0f) const;

private:
    /// All that is drawn at birth; the rest follows from the age, so the frame rate changes nothing.
    struct Particle {
        float birth;
        float lifetime;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float flutter;
        Color color;
    };

    struct Stream {
        std::vector<Particle> particles;
        int burstCount = 0;
        int flowCount = 0;
    };

    void Emit(const ParticleEmitter& emitter, Stream& stream);
    Particle Spawn(const ParticleEmitter& emitter, float birth, float directionShare);
    ParticleLook LookOf(const ParticleEmitter& emitter, const Particle& particle) const;

    std::shared_ptr<const ParticleEffect> effect;
    RandomGenerator random;
    std::vector<Stream> streams;  // one for each emitter
    float time = 0.0f;
    bool isEmitting = true;
};

}  // namespace Engine
