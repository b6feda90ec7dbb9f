/*
 * The main menu's window, with public methods for its buttons and for whoever wants to play or
 * stage an effect on it. The rest reacts to signals: it shows the chest, runs the rewards' fly-in
 * and owns that animation.
 */
#pragma once

#include "ui/windows/flying/GameRewardsAtMenuAnimator.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class HitAnimator;
}

namespace Quarn::Pellando {

class LocationProgressData;
class ParticleFactory;
struct ShowLocationCompleteRewardsSignal;

/// The buttons over the location. It brings the counters with it, and leads a finished location through its chest.
class MainMenuWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;
    void Close() override;

    void Play();
    void ShowTasksWindow();
    void ShowEarnStarsWindow();
    void ShowSettingsWindow();
    void ShowLeaderboardWindow();
    void ShowMapWindow();

    Engine::RectTransform& PlayButton() const { return *playButton; }
    // The callback is passed on to the hit animator; the menu does not call it itself.
    void HitPlayButton(std::function<void()> callback);
    void CreateNewLocationEffect();

private:
    void OnEnable() override;
    // A fly-in does not outlive the enabled span of the menu that owns it.
    void OnDisable() override { rewardsAnimator.reset(); }
    void OnRewardsReceived();
    std::shared_ptr<Velto::GUI::IWindowAnimator> GetWindowAnimator() override;

    void ShowChest(const ShowLocationCompleteRewardsSignal& signal);

    // Defined in the source file, so it can be used only there.
    template <class Window>
    void Open(const char* reportedName, const char* source);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<LocationProgressData> locationProgressData;
    Engine::Injected<ParticleFactory> particleFactory;
    // A nested type, which is why the animator's header is included and not just declared ahead.
    Engine::Injected<GameRewardsAtMenuAnimator::Factory> rewardsAnimatorFactory;
    Engine::Handle<Engine::RectTransform> playButton;
    Engine::Handle<Velto::GUI::HitAnimator> hitAnimator;
    std::unique_ptr<GameRewardsAtMenuAnimator> rewardsAnimator;
    // Listens for the end of the fly-in after a chest; Close resets it.
    Engine::Subscription rewardsShown;

    ENGINE_FIELDS(MainMenuWindow, (Velto::GUI::WindowBase), playButton, hitAnimator, Play, ShowTasksWindow,
                  ShowSettingsWindow, ShowLeaderboardWindow, ShowMapWindow, ShowEarnStarsWindow);
};

}  // namespace Quarn::Pellando
