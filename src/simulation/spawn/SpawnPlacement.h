#pragma once

#include "engine/core/Random.h"
#include "engine/inject/Injected.h"

namespace Quarn::Pellando {

struct SpawnConfig;

/// Says where the units of a spawn container appear.
class IPointProvider {
public:
    virtual ~IPointProvider() = default;

    /// The point of the first unit.
    virtual Engine::Vec3 GetPoint() = 0;

    /// The point after `position`; `distance` holds the shortest and the longest step.
    virtual Engine::Vec3 GetPoint(Engine::Vec3 position, Engine::Vec2 distance) = 0;
};

/// Says how spawned units are turned.
class IQuaternionProvider {
public:
    virtual ~IQuaternionProvider() = default;
    virtual Engine::Quat Get() = 0;
};

/// Starts anywhere in the spawn volume and steps toward its centre, and past it, so that twins land apart.
class RandomPointProvider : public IPointProvider {
public:
    Engine::Vec3 GetPoint() override;
    Engine::Vec3 GetPoint(Engine::Vec3 position, Engine::Vec2 distance) override;

private:
    Engine::Injected<SpawnConfig> spawnConfig;  // read at every draw: its volume is fitted to the screen later
    Engine::RandomGenerator random = Engine::Random::Current().Fork();
};

class RandomQuaternionProvider : public IQuaternionProvider {
public:
    Engine::Quat Get() override { return random.Rotation(); }

private:
    Engine::RandomGenerator random = Engine::Random::Current().Fork();
};

class IdentityQuaternionProvider : public IQuaternionProvider {
public:
    Engine::Quat Get() override { return Engine::NoRotation; }
};

}  // namespace Quarn::Pellando
