#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Quarn::Pellando {

class Timer;

/// Frosts the edges of the screen over while the level timer is frozen.
class FrostView : public Engine::Component {
    void Update() override;

    Engine::Injected<Timer> timer;
    Engine::Handle<Engine::CanvasGroup> frost;
    float fadeDuration = 0.5f;  // seconds

    ENGINE_FIELDS(FrostView, (Engine::Component), frost, fadeDuration);
};

}  // namespace Quarn::Pellando
