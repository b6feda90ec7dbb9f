#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class SignalBus;
class Text;
}  // namespace Engine

namespace Velto::GUI {
class AnimationActivator;
}

namespace Quarn::Pellando {

class RemainedTimeRewarder;
class Timer;
struct LevelSettingsConfig;
struct WindowOpenedSignal;

/// A caption that pops up by a counter when the player gains something, so that a counter that jumps is seen to
/// have been given to.
class GainCaption : public Engine::Component {
protected:
    void Pop(const std::string& caption);

    Engine::Injected<Engine::SignalBus> signalBus;

private:
    Engine::Handle<Engine::Text> text;
    Engine::Handle<Velto::GUI::AnimationActivator> animationActivator;

    ENGINE_FIELDS(GainCaption, (Engine::Component), text, animationActivator);
};

/// "+60s" by the level timer, when extra time is bought or watched for after the time ran out.
class ExtraTimeCaption : public GainCaption {
    void OnEnable() override;

    ENGINE_FIELDS(ExtraTimeCaption, (GainCaption));
};

/// "+1" by the lives counter, when lives come for coins or for an ad.
class ReceivedLivesCaption : public GainCaption {
    void OnEnable() override;

    ENGINE_FIELDS(ReceivedLivesCaption, (GainCaption));
};

/// On the level timer: when the win window opens and the seconds left pay coins, the timer moves above the window's
/// dimmer, where the coins are seen leaving it, and says what they are as it starts to count down.
class RemainedTimeRewardCaption : public GainCaption {
    void OnEnable() override;
    void OnWindowOpened(const WindowOpenedSignal& signal);

    Engine::Injected<LevelSettingsConfig> levelSettingsConfig;
    Engine::Injected<RemainedTimeRewarder> remainedTimeRewarder;
    Engine::Injected<Timer> levelTimer;

    Engine::Handle<Engine::Object> timer;  // what moves above the dimmer
    std::string caption = "Time bonus!";
    bool isPaying = false;  // from the win window's opening to the first second paid

    ENGINE_FIELDS(RemainedTimeRewardCaption, (GainCaption), timer, caption);
};

}  // namespace Quarn::Pellando
