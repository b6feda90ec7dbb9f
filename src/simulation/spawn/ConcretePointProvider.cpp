/*
 * Cycles through a list with a running index that is not reset between callers.
 */
#include "simulation/spawn/ConcretePointProvider.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(ConcretePointProvider);

Engine::Vec3 ConcretePointProvider::GetPoint() {
    // Without points this gives the origin and avoids a modulo by zero.
    return points.empty() ? Engine::Vec3(0) : points[index % points.size()];
}

Engine::Vec3 ConcretePointProvider::GetPoint(Engine::Vec3, Engine::Vec2) {
    ++index;
    return GetPoint();
}

}  // namespace Quarn::Pellando
