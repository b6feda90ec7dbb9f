#pragma once

#include "level/combo/ComboBridge.h"
#include "velto/common/updates/UpdatableComponent.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Velto::GUI {
class AnimationActivator;
}

namespace Quarn::Pellando {

struct ComboConfig;
struct WindowOpenedSignal;

/// Shows the combo and the time left for the next merge, and breaks the combo when that has run out.
class ComboTimer : public Velto::Common::UpdatableComponent, public Velto::Common::IRegularUpdatable {
public:
    void UpdateManually(float deltaTime) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnComboChanged(int amount);

    Engine::Injected<ComboBridge> comboBridge;
    Engine::Injected<ComboConfig> comboConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Velto::Common::IUpdater<IRegularUpdatable>> updater;

    Engine::Handle<Engine::Slider> fill;
    Engine::Handle<Engine::Text> comboAmountText;
    Engine::Handle<Velto::GUI::AnimationActivator> animationActivator;

    bool isCounting = false;
    float comboDuration = 0;    // seconds
    float currentDuration = 0;  // of those, the ones left

    ENGINE_FIELDS(ComboTimer, (Velto::Common::UpdatableComponent), fill, comboAmountText, animationActivator);
};

/// Notices the combos that earn praise.
class ComboStreakDetector : public Engine::Component {
    void OnEnable() override;
    void OnComboChanged(int combo);

    Engine::Injected<ComboBridge> comboBridge;
    Engine::Injected<ComboConfig> comboConfig;

    ENGINE_FIELDS(ComboStreakDetector, (Engine::Component));
};

/// Pops the praise up. The highest is said once: a combo that stays at its cap reaches it with every merge.
class ComboPopupMessage : public Engine::Component {
    void OnEnable() override;
    void OnComboStreakReached(const ComboStreak& streak);

    Engine::Injected<ComboBridge> comboBridge;
    Engine::Injected<ComboConfig> comboConfig;
    Engine::Injected<Engine::SignalBus> signalBus;

    Engine::Handle<Engine::Text> displayText;
    Engine::Handle<Velto::GUI::AnimationActivator> appearanceAnimationActivator;

    bool lastComboStreakReached = false;

    ENGINE_FIELDS(ComboPopupMessage, (Engine::Component), displayText, appearanceAnimationActivator);
};

/// Shows the level's highest combo. It moves into the level-complete window, to be counted down above the dimmer,
/// and leaves when it is down to 0.
class ComboRewarderView : public Engine::Component {
    void OnEnable() override;
    void ShowMaxCombo(int maxCombo);
    void OnWindowOpened(const WindowOpenedSignal& signal);

    Engine::Injected<ComboBridge> comboBridge;
    Engine::Injected<Engine::SignalBus> signalBus;

    Engine::Handle<Engine::Text> maxMergeText;
    bool isLifted = false;

    ENGINE_FIELDS(ComboRewarderView, (Engine::Component), maxMergeText);
};

}  // namespace Quarn::Pellando
