#pragma once

#include "engine/scene/Factories.h"

namespace Engine {
class ParticleSystem;
}

namespace Velto::Common {
class CoroutineHost;
}

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(VfxType, Merge, Hint);

/// A particle effect on the board.
class VfxObject : public Engine::Component {
public:
    class Pool;
    using EntityPool = Pool;

    Engine::ParticleSystem& ParticleSystem() const;

private:
    Engine::Handle<Engine::ParticleSystem> particleSystem;

    ENGINE_FIELDS(VfxObject, (Engine::Component), particleSystem);
};

/// Lends out effects that play at once, and come back by themselves when they have run.
class VfxObject::Pool {
public:
    static constexpr Engine::Vec3 VFXScale{0.5f};

    Pool(Engine::Template prefab, std::string groupName, int initialSize)
        : objects(std::move(prefab), std::move(groupName), initialSize) {}

    VfxObject& Spawn();
    void Despawn(VfxObject& effect);

private:
    Engine::Injected<Velto::Common::CoroutineHost> coroutineHost;
    Engine::Pool<VfxObject> objects;
    std::map<const VfxObject*, Engine::RunningRoutine> returns;
};

/// The template of an effect, bound under its `VfxType`. A copy plays as soon as it is active.
class VfxTemplate : public Engine::Template {
public:
    VfxTemplate(const Engine::Template& prefab, Engine::Resources& content);

    /// Of its particle system, in seconds. Read once, since the systems that play it ask every frame.
    float Duration() const { return duration; }

private:
    float duration;
};

/// The designer's entry for one kind of effect.
struct VfxPoolObject {
    VfxType type = VfxType::Merge;
    Engine::Template prefab;
    int initialSize = 0;

    ENGINE_FIELDS(VfxPoolObject, (), type, prefab, initialSize);
};

struct VfxConfig {
    Engine::Vec3 vfxMergeOffset{0.0f};  // from the merged unit

    ENGINE_FIELDS(VfxConfig, (), vfxMergeOffset);
};

}  // namespace Quarn::Pellando
