/*
 * Applies the engine's component macro to `SoundComponent`, whose behaviour is inline in its
 * header.
 */
#include "velto/audio/SoundComponent.h"

namespace Velto::Audio {

ENGINE_COMPONENT(SoundComponent);

}  // namespace Velto::Audio
