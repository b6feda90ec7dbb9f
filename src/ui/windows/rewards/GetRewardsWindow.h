/*
 * Declares the chest window and the delay it waits before closing. The window holds the reward
 * data from SetRewardData() for GetRewards() to apply, and keeps hold of the jump sound and the
 * icon routine, which the closing routine needs. Calls go in the order SetRewardData(),
 * ChestOpen(), GetRewards().
 */
#pragma once

#include "engine/audio/EventInstance.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class AnimationActivator;
}

namespace Quarn::Pellando {

class ExtendedSoundPlayer;
class LocationProgressData;
struct LocationRewardData;
class ParticleFactory;
class RewardApplier;
class RewardChestAnimator;
class RewardsSpawnAnimator;
class UserProfileDataSaver;

struct GotLocationRewardsDelayConfig {
    float delay = 0;  // seconds from taking the rewards to the window closing

    ENGINE_FIELDS(GotLocationRewardsDelayConfig, (), delay);
};

/// The chest of a finished location: one tap opens it, the next takes what is inside.
class GetRewardsWindow : public Velto::GUI::WindowBase {
public:
    void Initialize() override;
    void SetRewardData(std::shared_ptr<const LocationRewardData> data);

    void ChestOpen();
    void GetRewards();

private:
    Engine::Routine ShowRewards();
    Engine::Routine CloseAfterDelay();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<RewardApplier> rewardApplier;
    Engine::Injected<LocationProgressData> locationProgressData;
    Engine::Injected<UserProfileDataSaver> dataSaver;
    Engine::Injected<ParticleFactory> particleFactory;
    Engine::Injected<GotLocationRewardsDelayConfig> delayConfig;
    Engine::Injected<ExtendedSoundPlayer> sounds{"Multiple"};

    Engine::Handle<RewardChestAnimator> chestAnimator;
    Engine::Handle<RewardsSpawnAnimator> rewardsSpawnAnimator;
    Engine::Handle<Velto::GUI::AnimationActivator> animationActivator;
    // Seconds from ChestOpen() to the icons leaving the chest.
    float rewardsShowDelay = 0.5f;

    // Shared with the spawn animator, and null until SetRewardData().
    std::shared_ptr<const LocationRewardData> rewardsData;
    // Empty before Initialize(); held so that closing can cut the sound off at once.
    std::optional<Engine::EventInstance> chestJumpSound;
    // Ends once the icons have started, not when they have landed.
    Engine::RunningRoutine showing;

    ENGINE_FIELDS(GetRewardsWindow, (Velto::GUI::WindowBase), chestAnimator, rewardsSpawnAnimator, animationActivator,
                  rewardsShowDelay);
};

}  // namespace Quarn::Pellando
