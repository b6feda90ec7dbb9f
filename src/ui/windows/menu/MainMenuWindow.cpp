/*
 * Connects the menu's buttons and the game's signals to windows. While the menu is enabled,
 * signals to play, to build everything or to unlock an item close it, and reaching the closed
 * state is announced in turn. A finished location goes from ShowChest to the rewards, then to
 * their fly-in, whose end fires the signal to build everything, which closes the menu as well.
 */
#include "ui/windows/menu/MainMenuWindow.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Installer.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "level/presentation/effects/ParticleContainer.h"
#include "level/presentation/effects/ParticleFactory.h"
#include "meta/locations/LocationItemSignals.h"
#include "profile/progress/LocationProgressData.h"
#include "ui/windows/animation/MainMenuWindowAnimator.h"
#include "ui/windows/leaderboard/LeaderboardWindow.h"
#include "ui/windows/locations/LocationFinishWindows.h"
#include "ui/windows/locations/LocationsWindow.h"
#include "ui/windows/locations/TasksWindow.h"
#include "ui/windows/menu/CommonHUDWindow.h"
#include "ui/windows/menu/EarnStarsWindow.h"
#include "ui/windows/menu/PlainWindows.h"
#include "ui/windows/rewards/GetRewardsWindow.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "velto/gui/animation/HitAnimator.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;
using Velto::GUI::WindowState;

ENGINE_COMPONENT(MainMenuWindow);

// The reported name is given apart from the window type, since the two can differ: MapWindow is
// reported as "map".
template <class Window>
void MainMenuWindow::Open(const char* reportedName, const char* source) {
    windowShower->Show<Window>(WindowLayer::Foreground);
    signalBus->Fire(OnWindowShowSignal{reportedName, source});
}

void MainMenuWindow::OnEnable() {
    const auto close = [this] { Close(); };
    // KeepWhileEnabled ties each subscription to the enabled span, so OnEnable can make them
    // afresh every time.
    KeepWhileEnabled(signalBus->Subscribe<PlayButtonSignal>(close));
    KeepWhileEnabled(signalBus->Subscribe<BuildAllLocationItemsSignal>(close));
    KeepWhileEnabled(signalBus->Subscribe<UnlockItemSignal>(close));
    // No signal type is spelled out here; it follows from ShowChest's parameter.
    KeepWhileEnabled(signalBus->Subscribe(this, &MainMenuWindow::ShowChest));
    KeepWhileEnabled(signalBus->Subscribe<RewardsReceivedSignal>(this, &MainMenuWindow::OnRewardsReceived));
    KeepWhileEnabled(
        signalBus->Subscribe<PurchasedBundlesAppliedSignal>([this](const PurchasedBundlesAppliedSignal& purchase) {
            // Only bundles bought through an offer get a fly-in here. Nothing waits for its end,
            // unlike in OnRewardsReceived, so a purchase does not set off the building.
            if (purchase.byOffer) {
                rewardsAnimator = rewardsAnimatorFactory->Create();
                rewardsAnimator->SetupAnimation();
            }
        }));
    KeepWhileEnabled(StateChanged.Subscribe([this](WindowState state) {
        // Tied to the state and not to the call to Close, so it is announced only when the window
        // reports that it is closed.
        if (state == WindowState::Closed) {
            signalBus->Fire<CloseMainMenuWindowSignal>();
        }
    }));
}

void MainMenuWindow::OnRewardsReceived() {
    rewardsAnimator = rewardsAnimatorFactory->Create();
    // Subscribed before the animation is set up, so that even one that ended at once would be
    // heard.
    rewardsShown = rewardsAnimator->AnimationDone.Subscribe([this] { signalBus->Fire<BuildAllLocationItemsSignal>(); });
    rewardsAnimator->SetupAnimation();
}

std::shared_ptr<Velto::GUI::IWindowAnimator> MainMenuWindow::GetWindowAnimator() {
    // The animator has to be a component on this window's own object.
    return Engine::Share(RequireComponent<MainMenuWindowAnimator>());
}

void MainMenuWindow::Show() {
    WindowBase::Show();
    // The counters are a window of their own, so Show and Close must open and close them along
    // with the menu.
    windowShower->Show<CommonHUDWindow>(WindowLayer::Foreground);
}

void MainMenuWindow::Close() {
    rewardsShown.Reset();  // a fly-in that ends as the menu slides away must not start the finale
    WindowBase::Close();
    windowShower->Close<CommonHUDWindow>();
}

void MainMenuWindow::Play() {
    // Only announces the wish to play. The menu stays open until one of the signals in OnEnable
    // closes it.
    signalBus->Fire<PreStartGameSignal>();
}

void MainMenuWindow::ShowTasksWindow() {
    // LocationsWindow knows whether any content is left, so without it neither window can be
    // chosen and only an error is logged.
    const auto* locations = windowsContainer->TryGetWindow<LocationsWindow>();
    if (!locations) {
        Engine::Log::Error("Can't get LocationsWindow");
    } else if (locations->IsContentFinished()) {
        Open<ContentFinishWindow>("ContentFinishWindow", "main_menu");
    } else {
        Open<TasksWindow>("Tasks", "main_menu");
    }
}

void MainMenuWindow::ShowEarnStarsWindow() {
    Open<EarnStarsWindow>("EarnStars", "main_menu");
}

void MainMenuWindow::ShowSettingsWindow() {
    // Written out because Open always uses the Foreground layer, and the settings go to Main here.
    windowShower->Show<SettingsWindow>(WindowLayer::Main);
    signalBus->Fire(OnWindowShowSignal{"preference", "press"});
}

void MainMenuWindow::ShowLeaderboardWindow() {
    Open<LeaderboardWindow>("Leaderboard", "main_menu");
}

void MainMenuWindow::ShowMapWindow() {
    Open<MapWindow>("map", "press");
}

void MainMenuWindow::ShowChest(const ShowLocationCompleteRewardsSignal& signal) {
    // With the rewards already taken there is no chest to open and no fly-in to wait for, so the
    // signal that would follow them is fired at once.
    if (locationProgressData->rewardsTaken) {
        signalBus->Fire<BuildAllLocationItemsSignal>();
    } else if (auto* chest = windowShower->Show<GetRewardsWindow>(WindowLayer::Foreground)) {
        chest->SetRewardData(signal.rewardsData);
    }
}

void MainMenuWindow::HitPlayButton(std::function<void()> callback) {
    hitAnimator->Animate(std::move(callback));
}

void MainMenuWindow::CreateNewLocationEffect() {
    particleFactory->Create(ParticleType::NewLocation).InitAndPlay(GetObject());
}

}  // namespace Quarn::Pellando
