#pragma once

#include "engine/scene/Component.h"

namespace Quarn::Pellando {

/// Spins the loading icon, also while the game is paused.
class LoadingPanel : public Engine::Component {
    void Update() override;

    Engine::Handle<Engine::Object> loadingIcon;
    float rotatingSpeed = 0;  // degrees a second, counter-clockwise

    ENGINE_FIELDS(LoadingPanel, (Engine::Component), loadingIcon, rotatingSpeed);
};

}  // namespace Quarn::Pellando
