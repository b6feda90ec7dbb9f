/*
 * Turns the icon a little every frame, by unscaled time.
 */
#include "foundation/loading/LoadingPanel.h"

#include "engine/core/Clock.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(LoadingPanel);

void LoadingPanel::Update() {
    const Engine::Quat turn = Engine::FromEuler({0, 0, rotatingSpeed * Engine::UnscaledDeltaTime()});
    // Normalising keeps the rounding errors of many small turns from adding up and distorting the
    // rotation.
    loadingIcon->SetLocalRotation(glm::normalize(loadingIcon->LocalRotation() * turn));
}

}  // namespace Quarn::Pellando
