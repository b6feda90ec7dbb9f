/*
 * Starts a level: it opens the attempt, creates the level's objects, sets the timer, and slides
 * the board in while the unit prefabs load. LevelLoadSignal goes out when both are done, and the
 * first landing then leads to the streak bonus or to ApplyPreboostersOrPlay. Exit cancels whatever
 * is still waiting.
 */
#include "level/loop/states/GameLevelSpawnState.h"

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "engine/core/Clock.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "level/loop/GameStateMachine.h"
#include "level/loop/GameplayObjects.h"
#include "level/loop/MenuChecker.h"
#include "level/loop/states/StreakVictoryGettingBonusState.h"
#include "level/timer/Timer.h"
#include "profile/progress/LevelProgressData.h"
#include "simulation/board/BoardMover.h"
#include "simulation/levels/LevelConfig.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "simulation/spawn/SpawnConfig.h"
#include "simulation/units/IUnitEntityPrefabProvider.h"

namespace Quarn::Pellando {

namespace {

// A floor for the wait, used when loading takes about as long as the board's slide or longer.
constexpr float LeastWaitAfterLoading = 0.1f;  // seconds

}  // namespace

void GameLevelSpawnState::Enter() {
    // LevelAttempt returns to its open outcome on this signal, so it goes out before the level's
    // objects are created.
    signalBus->Fire<LevelSpawnBeginSignal>();
    gameplayObjectsCreator->Create();

    const auto levelConfig =
        configsRepository->Pull<LevelSystemConfigSrc>()->GetAvailableLevelConfig(*levelProgressData, *resources);
    timer->SetRemainingTimeInSeconds(levelConfig->Time());
    // Subscribed before loading starts, so the first landing cannot be missed.
    firstLanding = signalBus->Subscribe<UnitsFirstTouchGroundSignal>(this, &GameLevelSpawnState::OnFirstLanding);

    boardMover->Move(Engine::Vec3(0), spawnConfig->boardShowDuration);
    sounds->Play(SoundEventType::ui_table_appear);
    loading = scheduler->Run(WaitAndLoadLevel(spawnConfig->boardShowDuration, levelConfig));
}

void GameLevelSpawnState::Exit() {
    firstLanding.Reset();
    // Without these stops, leaving early could still load a level or change the state from a
    // routine that belongs to a state already left.
    loading.Stop();
    movingOn.Stop();
}

Engine::Routine GameLevelSpawnState::WaitAndLoadLevel(float duration, std::shared_ptr<LevelConfig> levelConfig) {
    const Engine::Clock& clock = Engine::Clock::Current();
    const double boardArrival = clock.Time() + duration;
    co_await unitEntityPrefabProvider->WaitForLoadComplete(levelConfig);
    // Waits out the rest of the slide. With a duration of 0.6, loading that takes 0.4 leaves a
    // wait of 0.2; loading that takes 0.9 gives -0.3, which is raised to 0.1.
    co_await Engine::Seconds(std::max(LeastWaitAfterLoading, static_cast<float>(boardArrival - clock.Time())));
    // The player may have reached the menu during the waits, and no level should load behind it.
    if (!menuChecker->InMenu()) {
        const LevelLoadSignal loaded{levelConfig};
        signalBus->Fire(loaded);
    }
}

void GameLevelSpawnState::OnFirstLanding() {
    movingOn = scheduler->Run(MoveOn());
}

Engine::Routine GameLevelSpawnState::MoveOn() {
    // A pause can come in the very frame of the landing. The level waits for it to end: the bonus would switch off
    // the input of the pause window, and under a pause the bonus itself would never end.
    co_await Engine::Until([] { return Engine::Clock::Current().TimeScale() > 0; });
    if (levelProgressData->HasActiveStreak()) {
        gameStateMachine.SetState<StreakVictoryGettingBonusState>();
    } else {
        gameStateMachine.ApplyPreboostersOrPlay();
    }
}

}  // namespace Quarn::Pellando
