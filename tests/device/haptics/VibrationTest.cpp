/*
 * Fires game signals at the vibration listener and compares the presets that reach the sandbox
 * haptics. Of the six signals before the switch-off, the two merges and the two results give one
 * preset each and the two boosters give one between them.
 */
#include "device/haptics/HapticsAdapter.h"
#include "device/haptics/VibrationSignalsListener.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "tests/device/DeviceFixture.h"

namespace Quarn::Pellando {
namespace {

using VibrationTest = DeviceFixture;

TEST_F(VibrationTest, MergesBoostersAndResultsVibrateUntilItIsSwitchedOff) {
    Scope().Bind<HapticsAdapter>().As<IVibrationExecutor>();
    Scope().Bind<VibrationSignalsListener>();
    // The test does not resolve the listener itself, so it relies on Start to bring it up.
    Scope().Start();

    Fire<UnitsMergeSignal>();
    Fire(UnitsMergeSignal{.fromAutoMerge = true});
    Fire(LevelSaveResultSignal{true});
    Fire(BoosterActivatedSignal{GameHelper::Hint});
    Fire(BoosterActivatedSignal{GameHelper::Magnet});
    Fire(LevelSaveResultSignal{false});
    Apply(GameSettingType::Vibrations, false);
    Fire<UnitsMergeSignal>();

    using enum Engine::HapticPreset;
    EXPECT_THAT(Get<Sandbox::SandboxHaptics>().Played(),
                testing::ElementsAre(MediumImpact, HeavyImpact, Success, HeavyImpact, Failure));
}

}  // namespace
}  // namespace Quarn::Pellando
