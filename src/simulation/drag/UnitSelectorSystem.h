#pragma once

#include "engine/ecs/System.h"

#include <optional>

namespace Engine {
class Camera;
class Input;
struct Ray;
}  // namespace Engine

namespace Quarn::Pellando {

struct InputDragConfig;

/// Marks the unit under a fresh press of the pointer with SelectUnitTag. Switched off, nothing can be picked.
class UnitSelectorSystem : public Engine::System {
public:
    void SetActive(bool value) { SetEnabled(value); }

    bool IsValidEntity(Engine::Entity entity) const;

    /// The unit that a press along this ray picks: the one it hits, or else one that it nearly hits.
    std::optional<Engine::Entity> TryPick(const Engine::Ray& ray) const;

private:
    void OnUpdate() override;

    Engine::Injected<InputDragConfig> inputDragConfig;
    Engine::Injected<Engine::Camera> camera;
    Engine::Injected<Engine::Input> input;
};

}  // namespace Quarn::Pellando
