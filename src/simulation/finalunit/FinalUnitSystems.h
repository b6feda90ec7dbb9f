#pragma once

#include "engine/ecs/Pose.h"
#include "engine/ecs/System.h"
#include "simulation/finalunit/FinalUnitComponents.h"
#include "simulation/motion/MotionComponents.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

struct LevelSettingsConfig;

/// While switched on, sends the final unit to its showcase pose. It starts switched off.
class FinalUnitStartMoveSystem : public Engine::System {
    void OnCreate() override { SetEnabled(false); }
    void OnUpdate() override;

    Engine::Injected<LevelSettingsConfig> levelSettingsConfig;
    Query<Engine::Pose> waiting{*this, Engine::With<FinalUnitTag>().Without<FinalUnitStartMoveTag>()};
};

/// Fires FinalUnitStartMoveSoundSignal as that flight begins.
class FinalUnitStartMoveSoundSystem : public Engine::System {
    void OnUpdate() override;

    Engine::Injected<Engine::SignalBus> signalBus;
    Query<> flying{*this, Engine::With<FinalUnitTag, FinalUnitStartMoveSoundTag>().Without<DelayComponent>()};
};

/// While switched on, destroys the final unit. It starts switched off.
class FinalUnitDestroySystem : public Engine::System {
    void OnCreate() override { SetEnabled(false); }
    void OnUpdate() override;

    Query<> finalUnits{*this, Engine::With<FinalUnitTag>()};
};

}  // namespace Quarn::Pellando
