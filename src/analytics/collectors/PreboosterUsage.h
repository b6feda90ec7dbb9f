#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"
#include "foundation/economy/GameHelper.h"

#include <array>
#include <span>

namespace Quarn::Pellando {

/// How one pre-booster stood at the start of a level, by the code that is reported.
struct PreboosterContainer {
    static constexpr int NotApplied = 0;
    static constexpr int Applied = 1;
    static constexpr int Locked = 2;

    GameHelper gameHelper;
    int count = NotApplied;
};

/// Remembers which pre-boosters were applied at the start of the current level.
class PreboosterUsage : public Engine::IInitializable {
public:
    void Initialize() override;

    /// The level-start reporter marks the locked ones here.
    std::span<PreboosterContainer> Preboosters() { return preboosters; }

    int GetCount(GameHelper kind) const;
    bool IsUsed(GameHelper kind) const { return GetCount(kind) == PreboosterContainer::Applied; }
    void Reset() { MarkApplied({}); }

private:
    void MarkApplied(std::span<const GameHelper> applied);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Subscription subscription;
    std::array<PreboosterContainer, 2> preboosters{{{GameHelper::Magnet}, {GameHelper::AddTime}}};
};

}  // namespace Quarn::Pellando
