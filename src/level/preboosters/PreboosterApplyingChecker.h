#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "foundation/economy/GameHelper.h"

#include <map>
#include <span>

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

struct PreboosterAppliedSignal;

/// Ticks off the spent pre-boosters, and announces when all of them have been applied.
class PreboosterApplyingChecker : public Engine::IInitializable {
public:
    void Initialize() override;
    void Init(std::span<const GameHelper> preboosters);

private:
    void OnPreboosterApplied(const PreboosterAppliedSignal& applied);
    void CheckList();

    Engine::Injected<Engine::SignalBus> signalBus;
    std::map<GameHelper, bool> isAppliedByPrebooster;
    Engine::Subscription applications;
};

}  // namespace Quarn::Pellando
