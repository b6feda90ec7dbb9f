/*
 * Flies won or bought rewards to their counters in the menu or the bank. SetupAnimation takes over
 * the pending rewards and picks the window to wait for; AnimateWhen lowers the shown numbers and
 * watches that window; Animate then blocks input and launches the flights. FinishAfterFlights
 * waits for them, cleans up through Stop and reports the end. The phase tells Stop how much there
 * is to undo: nothing when idle, the lowered numbers when waiting, and also the icons and the
 * input block when flying.
 */
#include "ui/windows/flying/GameRewardsAtMenuAnimator.h"

#include "engine/host/Screen.h"
#include "foundation/input/UiInputToggler.h"
#include "level/rewards/ValuesToAnimateChanger.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "ui/windows/flying/MovingObjectsWindow.h"
#include "ui/windows/menu/CommonHUDWindow.h"
#include "ui/windows/menu/MainMenuWindow.h"
#include "ui/windows/notices/PurchaseNotices.h"
#include "ui/windows/rewards/GetRewardsWindow.h"
#include "ui/windows/shop/BankWindow.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowBase;
using Velto::GUI::WindowState;

namespace {

Engine::Vec3 PlaceOf(const Engine::RectTransform& icon) {
    return icon.GetObject().Position();
}

}  // namespace

// An animator destroyed midway still has to give back the input and the lowered numbers.
GameRewardsAtMenuAnimator::~GameRewardsAtMenuAnimator() {
    // When the game quits, the services may have gone first.
    if (valuesToAnimateChanger && windowsContainer && uiInputToggler) {
        Stop();
    }
}

void GameRewardsAtMenuAnimator::SetupAnimation() {
    // The rewards are copied and the shared store is cleared at once, so a later setup does not
    // animate them again.
    rewards = *gameRewardsToAnimateAtMenu;
    gameRewardsToAnimateAtMenu->Clear();
    const RewardEventType type = rewards.GetRewardType();
    if (!rewards.ContainsReward()) {
        // Whoever waits on a finished level is told even if it brought nothing; other kinds end
        // silently.
        if (type == RewardEventType::Level) {
            AnimationDone.Invoke();
        }
        return;
    }
    const bool inMenu = windowsContainer->Contains<CommonHUDWindow>() && windowsContainer->Contains<MainMenuWindow>();
    if (inMenu && type == RewardEventType::Level) {
        // Level rewards start at the play button and fly to the HUD, so they wait until the HUD is
        // fully open.
        AnimateWhen(windowsContainer->TryGetWindow<CommonHUDWindow>(), WindowState::Opened);
    } else if (inMenu && type == RewardEventType::Location) {
        // Location rewards wait until the window that presents them has closed.
        AnimateWhen(windowsContainer->TryGetWindow<GetRewardsWindow>(), WindowState::Closed);
    } else if (type != RewardEventType::Purchase || (!inMenu && !windowsContainer->Contains<BankWindow>())) {
        return;  // no counters to fly to
    } else if (auto* successWindow = windowsContainer->TryGetWindow<PurchaseSuccessWindow>()) {
        // The success window may be up already or may still be on its way; the branch below covers
        // the second case.
        AnimateWhen(successWindow, WindowState::Closed);
    } else {
        watch = windowsContainer->OnWindowAdd.Subscribe([this](Velto::GUI::WindowLayer, WindowBase& added) {
            // The cast yields null for any other window, on which AnimateWhen returns without
            // touching anything, so the wait goes on.
            AnimateWhen(dynamic_cast<PurchaseSuccessWindow*>(&added), WindowState::Closed);
        });
    }
}

void GameRewardsAtMenuAnimator::AnimateWhen(WindowBase* window, WindowState state) {
    // Leaving here keeps the phase idle and the numbers as they were.
    if (!window) {
        return;
    }
    // Only from here on is it certain that the numbers will be counted up again.
    phase = Phase::Waiting;
    valuesToAnimateChanger->TemporarilyDecreaseForAnimation(rewards);
    watch = window->StateChanged.Subscribe([this, state](WindowState reached) {
        // States are compared by order, so a window that has gone past the wanted state counts
        // too.
        if (reached >= state) {
            Animate();
        }
    });
    // A window already in the state may send no further change, so its present state is checked as
    // well.
    if (window->CurrentState() >= state) {
        Animate();
    }
}

void GameRewardsAtMenuAnimator::Animate() {
    // Ends the watch so that later changes of the same window cannot start the flights again.
    watch.Reset();
    phase = Phase::Flying;
    // Paired with the Enable in Stop, which acts only in the flying phase; the phase is therefore
    // set first.
    uiInputToggler->Disable();
    AnimateCoins();
    AnimateResources();
    AnimateGameHelpers();
    // StartOf reads icon positions from this storage, so it is reset only after every flight has
    // its start.
    rewardObjectsStorage->Reset();
    // Runs even if nothing was launched: the wait is then met at once, and input and numbers are
    // restored.
    ending = scheduler->Run(FinishAfterFlights());
}

void GameRewardsAtMenuAnimator::AnimateCoins() {
    const auto coins = rewards.GiveCurrencyRewards().find(CurrencyType::Soft);
    auto start = StartOf(CurrencyType::Soft, levelSettingsConfig->menuAnimationCoinStartPosOffset);
    const auto* hud = windowsContainer->TryGetWindow<CommonHUDWindow>();
    const Engine::RectTransform* counter = hud ? &hud->CoinIcon() : nullptr;
    if (rewards.GetRewardType() == RewardEventType::Purchase) {
        // Bought coins start from the middle of the screen: (540, 960) on one of 1080 by 1920.
        start = Engine::Vec3(Engine::Vec2(screen->Size()) / 2.0f, 0);
        if (const auto* bank = windowsContainer->TryGetWindow<BankWindow>()) {
            // An open bank has its own coin icon, which takes precedence over the HUD's.
            counter = &bank->CoinIcon();
        }
    }
    // Coins fly only if there are any and both ends of the path are known.
    if (coins != rewards.GiveCurrencyRewards().end() && start && counter) {
        flights.Launch(Fly(*coinFlyAnimator,
                           {.amount = coins->second,
                            .startPosition = *start,
                            .endPosition = PlaceOf(*counter),
                            .valueIncreaser = &*coinIncreaser},
                           levelSettingsConfig->menuCoinAnimationDuration));
    }
}

void GameRewardsAtMenuAnimator::AnimateResources() {
    const auto* hud = windowsContainer->TryGetWindow<CommonHUDWindow>();
    const float duration = levelSettingsConfig->menuStarAnimationDuration;
    for (const auto& [resource, amount] : rewards.GiveResourceRewards()) {
        const auto start = StartOf(resource, levelSettingsConfig->menuAnimationStarStartPosOffset);
        // With no start or no HUD this resource gets no flight, but the others are still tried.
        if (!start || !hud) {
            continue;
        }
        MovingObjectAnimatorInputData input{.amount = amount, .startPosition = *start};
        if (resource == ResourceType::Star) {
            input.endPosition = PlaceOf(hud->StarIcon());
            // Stars are counted up one at a time as they land. Lives below are given no counter,
            // so for them only the icons fly.
            input.valueIncrementor = &*starIncrementor;
            flights.Launch(Fly(*starFlyAnimator, input, duration));
        } else if (resource == ResourceType::Life) {
            input.endPosition = PlaceOf(hud->HeartIcon());
            flights.Launch(Fly(*heartFlyAnimator, input, duration));
        } else {
            // It has no end point, duration, icon or counter: the designer hears of each.
            const std::string name = Engine::EnumName(resource);
            Engine::Log::Warning("AnimationDuration not found for {0}", name);
            Engine::Log::Warning("AnimationDuration not found for {0}", name);
            Engine::Log::Warning("MovingObjectAnimator not found for {0}", name);
            Engine::Log::Warning("AnimationDuration not found for {0}", name);
        }
    }
}

void GameRewardsAtMenuAnimator::AnimateGameHelpers() {
    const Engine::Handle<MainMenuWindow> menu = windowsContainer->TryGetWindow<MainMenuWindow>();
    for (const auto& [helper, amount] : rewards.GiveGameHelperRewards()) {
        const auto start = StartOf(helper, levelSettingsConfig->menuAnimationStarStartPosOffset);
        if (!IsNotNoneAndSeparate(helper)) {
            Engine::Log::Warning("AnimationDuration not found for {0}", Engine::EnumName(helper));
        } else if (start && menu) {
            // Each helper gets its own animator, since an animator is bound to one helper. It is
            // stored because Fly keeps a reference to it while suspended.
            flights.Launch(Fly(*gameHelperFlyAnimators.emplace_back(gameHelperFlyAnimatorFactory->Create(helper)),
                               {.amount = amount, .startPosition = *start, .endPosition = PlaceOf(menu->PlayButton())},
                               levelSettingsConfig->menuGameHelperAnimationDuration,
                               menu->Guard([menu] { menu->HitPlayButton({}); })));
        }
    }
}

// Level rewards come out of the play button; the others leave from the icon that stood for them in
// the rewards window. An empty result means there is no such place, and callers then skip the
// flight.
std::optional<Engine::Vec3> GameRewardsAtMenuAnimator::StartOf(RewardObjectsStorage::Good good,
                                                               Engine::Vec3 offsetFromPlayButton) const {
    if (rewards.GetRewardType() != RewardEventType::Level) {
        const Engine::Object* icon = rewardObjectsStorage->TryGet(good);
        return icon ? std::optional(icon->Position()) : std::nullopt;
    }
    if (const auto* menu = windowsContainer->TryGetWindow<MainMenuWindow>()) {
        const Engine::Object& button = menu->PlayButton().GetObject();
        // The offset follows the button's scale: 100 units at a scale of 0.5 become 50.
        return button.Position() + offsetFromPlayButton * button.Scale();
    }
    return std::nullopt;
}

Engine::Routine GameRewardsAtMenuAnimator::Fly(MovingObjectAnimator& animator, MovingObjectAnimatorInputData input,
                                               float duration, std::function<void()> onLanding) {
    input.FitInto(duration);
    co_await animator.ShowAndCollectCoins(input, onLanding);
    // The animator's routine ends with the last launch, so a full duration more is waited to let
    // the last icons land. No flight lasts longer than that, as FitInto takes the launch time off.
    co_await Engine::RealSeconds(duration);
}

Engine::Routine GameRewardsAtMenuAnimator::FinishAfterFlights() {
    co_await Engine::Until([this] { return !flights.AnyRunning(); });
    // Cleaning up comes first, so listeners of AnimationDone find input enabled and the phase
    // idle, and may start a new setup.
    Stop();
    AnimationDone.Invoke();
}

void GameRewardsAtMenuAnimator::Stop() {
    // Going idle before the cleanup makes a second call harmless, such as the destructor's after a
    // normal finish.
    const Phase reached = std::exchange(phase, Phase::Idle);
    if (reached == Phase::Flying) {
        // Launching is stopped before the window is cleared, or a flight still running could add
        // icons afterwards.
        flights.StopAll();
        if (auto* flying = windowsContainer->TryGetWindow<MovingObjectsWindow>()) {
            flying->Clear();
        }
        uiInputToggler->Enable();
    }
    // The numbers were lowered as soon as waiting began, so they are brought up to date even if
    // nothing flew.
    if (reached != Phase::Idle) {
        valuesToAnimateChanger->CatchUp();
    }
}

}  // namespace Quarn::Pellando
