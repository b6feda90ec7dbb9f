/*
 * Draws a first point anywhere in the spawn volume, then further ones by random steps from the
 * previous point toward the centre.
 */
#include "simulation/spawn/SpawnPlacement.h"

#include "simulation/spawn/SpawnConfig.h"

namespace Quarn::Pellando {

using Engine::Vec3;

Vec3 RandomPointProvider::GetPoint() {
    const Bounds& volume = spawnConfig->spawnBounds;
    return glm::mix(volume.Min(), volume.Max(), Vec3{random.Value(), random.Value(), random.Value()});
}

Vec3 RandomPointProvider::GetPoint(Vec3 position, Engine::Vec2 distance) {
    const Bounds& volume = spawnConfig->spawnBounds;
    const Vec3 way = volume.center - position;
    // At the centre there is no direction to normalize.
    if (glm::length(way) == 0) {
        return position;
    }
    const float step = random.Range(distance.x, distance.y);
    // The random step applies to x and z only. From (4, 0, 0) with the centre at the origin, a
    // step of 6 lands on (-2, 0, 0); ClosestPoint brings back what leaves the volume.
    return volume.ClosestPoint(position + glm::normalize(way) * Vec3(step, 1, step));
}

}  // namespace Quarn::Pellando
