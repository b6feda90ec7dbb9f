#include "level/presentation/effects/ParticleFactory.h"

#include "engine/scene/Template.h"

namespace Quarn::Pellando {

ParticleContainer& ExtendedParticleFactory::Create(ParticleType particleType) const {
    return Engine::Template("Prefabs/Core/VFX/" + Engine::EnumName(particleType)).Instantiate<ParticleContainer>(*container);
}

}  // namespace Quarn::Pellando
