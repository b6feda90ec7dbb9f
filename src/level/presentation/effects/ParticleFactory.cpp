/*
 * Makes an effect by building a template path from the enum name: ParticleType::Coins loads
 * Prefabs/Core/VFX/Coins, so values and templates must be renamed together.
 */
#include "level/presentation/effects/ParticleFactory.h"

#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace Quarn::Pellando {

ParticleContainer& ExtendedParticleFactory::Create(ParticleType particleType) const {
    return Engine::Template(fmt::format("Prefabs/Core/VFX/{0}", Engine::EnumName(particleType)))
        .Instantiate<ParticleContainer>(*container);
}

}  // namespace Quarn::Pellando
