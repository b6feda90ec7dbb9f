#include "engine/canvas/controls/Button.h"
#include "engine/core/Random.h"
#include "engine/host/Input.h"
#include "engine/inject/SignalBus.h"
#include "engine/motion/Tween.h"
#include "foundation/signals/LevelSignals.h"
#include "velto/common/AppExt.h"

namespace Quarn::Pellando {

/// Switches its object off in the shipped build, and with it the debug objects below. The developer keys bring
/// them out of the shipped build too, so that they can be tried on it.
class NonProductionActiveToggler : public Engine::Component {
    void Awake() override { SetActive(Velto::Common::AppExt::IsDevelopmentBuild() || input->AreDeveloperKeysOn()); }

    Engine::Injected<Engine::Input> input;

    ENGINE_FIELDS(NonProductionActiveToggler, (Engine::Component));
};

/// The same for a panel of cheats.
class CheatsActivator : public NonProductionActiveToggler {
    ENGINE_FIELDS(CheatsActivator, (NonProductionActiveToggler));
};

/// The target of a cheat panel's spawn button. The cheat itself is not part of the shipped game.
/// No template places it; it would sit on the spawn button of the cheats window.
class CheatSpawnUnits : public Engine::Component {
    void Spawn() {}

    ENGINE_FIELDS(CheatSpawnUnits, (Engine::Component), Spawn);
};

/// Marks the borders of a board in a scene file.
/// No scene of ours carries one; it goes on the border objects of a board laid out by hand.
class BordersVisualizer : public Engine::Component {
    ENGINE_FIELDS(BordersVisualizer, (Engine::Component));
};

/// Makes the button on its object start a level without a briefing.
/// No template places it; it goes on the play button of a scene for trying levels.
class TestPlayButton : public Engine::Component {
    void Awake() override {
        if (auto* button = GetComponent<Engine::Button>()) {
            Keep(button->Clicked.Subscribe([this] { signalBus->Fire<PlayButtonSignal>(); }));
        }
    }

    Engine::Injected<Engine::SignalBus> signalBus;

    ENGINE_FIELDS(TestPlayButton, (Engine::Component));
};

/// Keeps its object hopping, once a second, for something to watch while testing the frame rate.
/// No template places it; it goes on the toys of a scene built to time the frame.
class TestJumper : public Engine::Component {
    static constexpr int Jumps = 1000;

    static float RandomHeight() { return Engine::Random::Current().Range(1.0f, 3.0f); }

    void Start() override {
        const Engine::Vec3 end = GetObject().Position() + Engine::Vec3(0, RandomHeight(), 0);
        Launch(Engine::Tweens::LocalJump(GetObject(), end, RandomHeight(), Jumps, Jumps));
    }

    ENGINE_FIELDS(TestJumper, (Engine::Component));
};

ENGINE_COMPONENT(NonProductionActiveToggler);
ENGINE_COMPONENT(CheatsActivator);
ENGINE_COMPONENT(CheatSpawnUnits);
ENGINE_COMPONENT(BordersVisualizer);
ENGINE_COMPONENT(TestPlayButton);
ENGINE_COMPONENT(TestJumper);

}  // namespace Quarn::Pellando
