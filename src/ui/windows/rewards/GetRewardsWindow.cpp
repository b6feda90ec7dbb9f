/*
 * Takes the player from a closed chest to applied rewards. Initialize() brings the chest in with
 * confetti, SetRewardData() passes the rewards to the spawn animator and to listeners, ChestOpen()
 * lifts the lid and sends the icons out after a delay, and GetRewards() applies and stores them.
 * The reward data must be set before the chest opens, because the icons are made from it.
 */
#include "ui/windows/rewards/GetRewardsWindow.h"

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "engine/canvas/RectTransform.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LocationSignals.h"
#include "level/presentation/effects/ParticleContainer.h"
#include "level/presentation/effects/ParticleFactory.h"
#include "meta/rewards/RewardApplier.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/progress/LocationProgressData.h"
#include "ui/windows/menu/CommonHUDWindow.h"
#include "ui/windows/rewards/ChestAnimators.h"
#include "velto/gui/animation/BasicTweenAnimator.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(GetRewardsWindow);

void GetRewardsWindow::Initialize() {
    WindowBase::Initialize();
    animationActivator->Toggle(true);
    chestAnimator->Appear([this] { chestAnimator->Idle(); });

    ParticleContainer& confetti = particleFactory->Create(ParticleType::Confetti);
    confetti.InitAndPlay(GetObject());
    confetti.RectTransform().Span(Engine::Vec2(0), Engine::Vec2(1));
    sounds->Play(SoundEventType::ui_confetti);
    chestJumpSound = sounds->Play(SoundEventType::ui_chest_jump_1);
}

void GetRewardsWindow::SetRewardData(std::shared_ptr<const LocationRewardData> data) {
    rewardsData = std::move(data);
    rewardsSpawnAnimator->SetRewardData(rewardsData);
    signalBus->Fire(RewardsDataSet{rewardsData});
}

void GetRewardsWindow::ChestOpen() {
    chestAnimator->Open();
    sounds->Play(SoundEventType::ui_chest_open);
    // Kept so that CloseAfterDelay() can wait for the icons to start.
    showing = Run(ShowRewards());
}

Engine::Routine GetRewardsWindow::ShowRewards() {
    co_await Engine::Seconds(rewardsShowDelay);
    rewardsSpawnAnimator->StartAnimation();
    sounds->PlayLoop(SoundEventType::ui_chest_shine_loop);
}

void GetRewardsWindow::GetRewards() {
    // Applying the rewards and marking them taken go into one store, so that they are saved
    // together. Nothing here checks rewardsTaken, so the caller must make this call only once.
    dataSaver->StoreTogether([this] {
        rewardApplier->Apply(*rewardsData);
        locationProgressData->rewardsTaken = true;
        dataSaver->CommitChanges(*locationProgressData);
    });
    signalBus->Fire<RewardsReceivedSignal>();
    // Without the common HUD this method leaves the window open.
    if (windowsContainer->Contains<CommonHUDWindow>()) {
        Launch(CloseAfterDelay());
    }
}

Engine::Routine GetRewardsWindow::CloseAfterDelay() {
    co_await showing.Finished();  // after two quick taps there are no icons to fly yet
    co_await Engine::Seconds(delayConfig->delay);
    sounds->StopLoop();
    if (chestJumpSound) {
        chestJumpSound->Stop(Engine::StopMode::Immediate);
    }
    // Ends a fan-out still in flight before the window goes.
    rewardsSpawnAnimator->Complete();
    Close();
}

}  // namespace Quarn::Pellando
