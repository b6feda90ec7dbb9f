#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"
#include "simulation/effects/VfxComponents.h"
#include "simulation/effects/VfxObject.h"
#include "simulation/hints/HintSystems.h"

namespace Quarn::Pellando {

/// Base of the systems that attach a particle effect to the units that ask for it.
class VfxPlaySystem : public Engine::System {
protected:
    virtual void ForEachFn(Engine::CommandBuffer& commands, float duration) = 0;
    virtual const VfxTemplate& GetVfxObject() const = 0;

    /// Puts the effect on the unit and keeps it there for that many seconds, after which it is destroyed.
    static void AddFollowComponent(Engine::EntityStore& store, Engine::Entity effect, Engine::Entity unit,
                                   float duration);

private:
    void OnUpdate() final;
};

class MergeVfxPlaySystem : public VfxPlaySystem {
    void ForEachFn(Engine::CommandBuffer& commands, float duration) override;
    const VfxTemplate& GetVfxObject() const override { return *vfxMergePrefab; }

    Engine::Injected<VfxTemplate> vfxMergePrefab{VfxType::Merge};
    Engine::Injected<VfxConfig> vfxConfig;
    Query<> requests{*this, Engine::With<MergeVfxPlayComponent>()};
};

class HintVfxPlaySystem : public VfxPlaySystem {
    void ForEachFn(Engine::CommandBuffer& commands, float duration) override;
    const VfxTemplate& GetVfxObject() const override { return *hintVfxPrefab; }

    Engine::Injected<VfxTemplate> hintVfxPrefab{VfxType::Hint};
    Query<> requests{*this, Engine::With<HintVfxPlayComponent>()};
};

/// Ends the hint effect of a unit that is no longer hinted.
class HintVfxCleanupSystem : public Engine::System {
    void OnUpdate() override;

    Query<HintVfxPlayingComponent> unhinted{*this, Engine::Without<HintComponent>()};
};

}  // namespace Quarn::Pellando
