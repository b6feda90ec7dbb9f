#pragma once

#include "level/presentation/effects/ParticleContainer.h"

namespace Quarn::Pellando {

/// Each is also the name of a template in `Prefabs/Core/VFX`.
ENGINE_DEFINE_ENUM(ParticleType, Confetti, Coins, Stars, Energy, StarField, CoinField, EnergyField, StarsShine,
                   Explosion, NewLocation, TimerSplash, StarsExplosion);

/// Makes effects for the canvas.
class ParticleFactory {
public:
    virtual ~ParticleFactory() = default;

    /// A new effect that has no place on a canvas yet and is not playing.
    virtual ParticleContainer& Create(ParticleType particleType) const = 0;
};

/// Makes each effect from the template that is named after its type.
class ExtendedParticleFactory : public ParticleFactory {
public:
    ParticleContainer& Create(ParticleType particleType) const override;

private:
    Engine::Injected<Engine::Container> container;
};

}  // namespace Quarn::Pellando
