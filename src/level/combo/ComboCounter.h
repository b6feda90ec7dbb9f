/*
 * Declares the counter that stands between the simulation's merge signals and the combo bridge,
 * through which its changes are sent out.
 */
#pragma once

#include "engine/inject/Lifecycle.h"
#include "level/combo/ComboBridge.h"

namespace Quarn::Pellando {

struct ComboConfig;

/// Counts the merges since the combo last broke.
class ComboCounter : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void SetCount(int count);

    Engine::Injected<ComboBridge> comboBridge;
    Engine::Injected<ComboConfig> comboConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
    // Not capped, so it can exceed the config's maxCombo.
    int currentCount = 0;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
