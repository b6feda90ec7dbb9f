#pragma once

#include "engine/scene/Component.h"
#include "simulation/spawn/SpawnPlacement.h"

namespace Quarn::Pellando {

/// Hands out the points set in the scene, one unit after another, starting over at the end.
class ConcretePointProvider : public Engine::Component, public IPointProvider {
public:
    Engine::Vec3 GetPoint() override;
    Engine::Vec3 GetPoint(Engine::Vec3 position, Engine::Vec2 distance) override;

private:
    std::vector<Engine::Vec3> points;
    std::size_t index = 0;

    ENGINE_FIELDS(ConcretePointProvider, (Engine::Component), points);
};

}  // namespace Quarn::Pellando
