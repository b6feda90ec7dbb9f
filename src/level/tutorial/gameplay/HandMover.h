#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

/// Shows a drag on the board, over and over. While the player holds a toy it rests out of sight, and it starts
/// over once the toy is let go.
class HandMover : public Engine::Component {
public:
    /// Both are world positions.
    void SetPoints(Engine::Vec3 from, Engine::Vec3 to);
    void Disable();

private:
    void OnEnable() override;
    void Loop();
    void Rest();

    Engine::Injected<Engine::Camera> mainCamera;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Handle<Engine::Object> targetRectTransform;
    float duration = 1;  // seconds
    Engine::RunningRoutine tween;
    std::optional<std::pair<Engine::Vec3, Engine::Vec3>> path;  // while it shows the drag

    ENGINE_FIELDS(HandMover, (Engine::Component), targetRectTransform, duration);
};

}  // namespace Quarn::Pellando
