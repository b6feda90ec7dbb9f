#include "engine/canvas/Text.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/WindowSignals.h"
#include "ui/windows/rewards/GetRewardsWindow.h"

namespace Quarn::Pellando {

/// Steps a text through a list, and stays on the last entry.
class TextChanger : public Engine::Component {
public:
    void Change() {
        if (index < changeTo.size()) {
            text->SetText(changeTo[index++]);
        }
    }

private:
    Engine::Handle<Engine::Text> text;
    std::vector<std::string> changeTo;
    std::size_t index = 0;

    ENGINE_FIELDS(TextChanger, (Engine::Component), text, changeTo);
};

/// The first tap opens the chest, the second takes the rewards, and any more do nothing.
class GetRewardsButtonHandler : public Engine::Component {
    void OnClick() {
        if (++pressCount == 1) {
            textChanger->Change();
            getRewardsWindow->ChestOpen();
        } else if (pressCount == 2) {
            getRewardsWindow->GetRewards();
        }
    }

    Engine::Handle<TextChanger> textChanger;
    Engine::Handle<GetRewardsWindow> getRewardsWindow;
    int pressCount = 0;

    ENGINE_FIELDS(GetRewardsButtonHandler, (Engine::Component), textChanger, getRewardsWindow, OnClick);
};

/// Operations that turn moments of the chest's animation into signals.
class RewardWindowEvents : public Engine::Component {
    void SendConfettiSignal() { signalBus->Fire<ConfettiSignal>(); }
    void SendExplosionSignal() { signalBus->Fire<RewardExplosionSignal>(); }
    void SendShineSignal() { signalBus->Fire<RewardShineSignal>(); }

    Engine::Injected<Engine::SignalBus> signalBus;

    ENGINE_FIELDS(RewardWindowEvents, (Engine::Component), SendConfettiSignal, SendExplosionSignal, SendShineSignal);
};

ENGINE_COMPONENT(TextChanger);
ENGINE_COMPONENT(GetRewardsButtonHandler);
ENGINE_COMPONENT(RewardWindowEvents);

}  // namespace Quarn::Pellando
