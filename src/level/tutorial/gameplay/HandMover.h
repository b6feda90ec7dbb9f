#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Quarn::Pellando {

/// Shows a drag on the board, over and over.
class HandMover : public Engine::Component {
public:
    /// Both are world positions.
    void SetPoints(Engine::Vec3 from, Engine::Vec3 to);
    void Disable();

private:
    Engine::Injected<Engine::Camera> mainCamera;
    Engine::Handle<Engine::Object> targetRectTransform;
    float duration = 1;  // seconds
    Engine::RunningRoutine tween;

    ENGINE_FIELDS(HandMover, (Engine::Component), targetRectTransform, duration);
};

}  // namespace Quarn::Pellando
