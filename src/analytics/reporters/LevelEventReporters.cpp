/*
 * Reports both ends of a level attempt. The start event is built from the owned helpers, the
 * chosen preboosters and the timer, and then the prebooster record is cleared. The finish reporter
 * gathers counts from signals while the level runs, and joins them with the booster counter, the
 * timer and the frame-rate data when a win, a loss, a manual restart or an exit arrives. The
 * common base turns the owned count of a locked helper into -1, so both events mark it the same
 * way.
 */
#include "analytics/collectors/FpsDataCollector.h"
#include "analytics/collectors/PreboosterUsage.h"
#include "analytics/reporters/GameReporter.h"
#include "engine/ecs/World.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "level/boosters/BoosterCounter.h"
#include "level/boosters/BoostersLockConfig.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "level/timer/Timer.h"
#include "profile/counters/GameHelpersProgressData.h"
#include "profile/progress/LevelProgressData.h"
#include "simulation/automerge/PreboostersConfig.h"
#include "simulation/levels/LevelConfig.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

using enum GameHelper;

/// What the two ends of a level attempt are both described by.
class LevelEventReporter : public GameReporter {
protected:
    static constexpr int Unavailable = -1;

    // Judged by the current level, so the answer can change once that level is raised.
    bool IsLocked(GameHelper kind) const { return boostersLockConfig->IsLocked(kind, levelProgressData->currentLevel); }
    int UnlessLocked(GameHelper kind, int count) const { return IsLocked(kind) ? Unavailable : count; }

    // Gives -1 both when the helper has no counter and when it is locked, even if some are owned;
    // an unlocked helper with none left gives 0.
    int OwnedCount(GameHelper kind) const {
        const auto* counter = gameHelpersProgressData->TryGetValue(kind);
        return counter ? UnlessLocked(kind, *counter) : Unavailable;
    }

    // Counted when the event is built, so a finish sends the units still in the world at that
    // moment.
    std::size_t UnitCount() const { return world->Count(Engine::With<UnitComponentData>()); }

    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<Timer> timer;

private:
    Engine::Injected<GameHelpersProgressData> gameHelpersProgressData;
    Engine::Injected<BoostersLockConfig> boostersLockConfig;
    Engine::Injected<Engine::World> world;

    ENGINE_FIELDS(LevelEventReporter, (GameReporter));
};

/// Reports what the player starts a level with.
class LevelStartEventReporter : public LevelEventReporter {
    void SubscribeEvents() override {
        On<PlayingStartSignal>([this] { OnStartPlay(); });
    }

    void OnStartPlay() {
        // The lock mark is written into the usage record itself, so this has to run before the
        // counts are read below.
        for (PreboosterContainer& prebooster : preboosterUsage->Preboosters()) {
            if (IsLocked(prebooster.gameHelper)) {
                prebooster.count = PreboosterContainer::Locked;
            }
        }
        const float addedTime = preboosterUsage->IsUsed(AddTime) ? preboostersConfig->addTimeAmount : 0;

        ReportInfo info;
        info.SetValue("prebooster1_start", OwnedCount(Magnet));
        info.SetValue("prebooster2_start", OwnedCount(AddTime));
        info.SetValue("booster1_start", OwnedCount(PairAutoMerge));
        info.SetValue("booster2_start", OwnedCount(Freeze));
        info.SetValue("booster3_start", OwnedCount(Hint));
        info.SetValue("prebooster1_used", preboosterUsage->GetCount(Magnet));
        info.SetValue("prebooster2_used", preboosterUsage->GetCount(AddTime));
        info.SetValue("chips", UnitCount());
        // The timer already holds the prebooster's extra time, so it is taken off again to leave
        // the level's own: 150 on the timer with 30 added sends 120. The result is rounded to a
        // whole number.
        info.SetValue("value", std::lrint(static_cast<float>(timer->RemainingTimeInSeconds()) - addedTime));
        info.SetValue("win_streak", levelProgressData->victoryStreak);
        Report(info);
        // Cleared only after the report has read it, so the choices do not carry over to the next
        // start.
        preboosterUsage->Reset();
    }

    Engine::Injected<PreboosterUsage> preboosterUsage;
    Engine::Injected<PreboostersConfig> preboostersConfig;

    ENGINE_FIELDS(LevelStartEventReporter, (LevelEventReporter));
};

/// Reports how a level attempt went. The level's end announces itself before it raises the level, so a win is heard
/// while the level just played is still the current one.
class LevelFinishEventReporter : public LevelEventReporter {
    struct Attempt {
        std::map<GameHelper, int> booster;  // activations
        int tapCount = 0;
        // A flag kept as 0 or 1, so pausing three times still sends 1.
        int hasPause = 0;
        int addTimeCount = 0;
    };

    void SubscribeEvents() override {
        // Replaces the whole record, so a field added to Attempt starts afresh with each load too.
        On<LevelLoadSignal>([this] { attempt = {}; });
        On<BoosterActivatedSignal>([this](const auto& signal) { ++attempt.booster[signal.boosterType]; });
        On<PauseWhenPlayingSignal>([this] { attempt.hasPause = 1; });
        On<UnitDragEndSignal>([this] { ++attempt.tapCount; });
        On<AddExtraTimeSignal>([this] { ++attempt.addTimeCount; });
        // The comparison adds 1 for a bought AddTime and 0 for other helpers, so the count joins
        // those purchases with the extra-time signals.
        On<GameHelperBuySignal>([this](const auto& signal) { attempt.addTimeCount += signal.gameHelper == AddTime; });
        On<BoardSizeSignal>([this](const auto& signal) { board = signal; });
        // Measuring begins at the play button and again at a restart; ReportFinish stops it.
        On<PlayButtonSignal>([this] { fpsDataCollector->StartCollect(); });
        On<LevelRestartSignal>([this] { fpsDataCollector->StartCollect(); });

        On<LevelSaveResultSignal>([this](const auto& signal) { ReportFinish(signal.isSuccess ? "win" : "lose"); });
        On<LevelManualRestartSignal>([this] { ReportFinish("restart"); });
        On<GoToMetaSignal>([this](const auto& signal) {
            // Going to the meta from outside play is not the end of an attempt and sends nothing.
            if (signal.onPlaying) {
                ReportFinish("exit");
            }
        });
    }

    void ReportFinish(std::string_view status) {
        const auto level =
            configsRepository->Pull<LevelSystemConfigSrc>()->GetAvailableLevelConfig(*levelProgressData, *resources);

        ReportInfo info;
        info.SetValue("status", status);
        info.SetValue("booster1_finish", OwnedCount(PairAutoMerge));
        info.SetValue("booster2_finish", OwnedCount(Freeze));
        info.SetValue("booster3_finish", OwnedCount(Hint));
        info.SetValue("booster1_merge", UnlessLocked(PairAutoMerge, boosterCounter->AutoMergeBoosterCount()));
        // Indexing creates a missing entry as 0, so a booster that was never activated is sent as
        // 0, or as -1 while locked.
        info.SetValue("booster2_used", UnlessLocked(Freeze, attempt.booster[Freeze]));
        info.SetValue("booster3_used", UnlessLocked(Hint, boosterCounter->HintUsedCount()));
        info.SetValue("booster3_merge", boosterCounter->AutoMergeBoosterCount());
        info.SetValue("chips", UnitCount());
        info.SetValue("streak_booster", boosterCounter->AutoMergeShakerCount());
        info.SetValue("prebooster1_used", UnlessLocked(Magnet, boosterCounter->AutoMergePreboosterCount()));
        // The locked mark is the one the start reporter writes into the usage record.
        info.SetValue("prebooster2_used",
                      IsLocked(AddTime) ? PreboosterContainer::Locked : boosterCounter->GetPreboosterCount(AddTime));
        info.SetValue("pause", attempt.hasPause);
        info.SetValue("max_combo_counter", boosterCounter->MaxComboCount());
        info.SetValue("win_streak", levelProgressData->victoryStreak);
        info.SetValue("x_table", board.width);
        info.SetValue("z_table", board.height);
        info.SetValue("taps", attempt.tapCount);
        info.SetValue("value", static_cast<int>(level->time));
        info.SetValue("time_used", attempt.addTimeCount);
        info.SetValue("time_spent", timer->RemainingTimeInSeconds());  // the analysts read it as the time left
        // Reading the figures also stops the collector, so measuring ends with the report.
        info.SetValue("fps_min", fpsDataCollector->StopAndGetCollectedData().minFps);
        Report(info);
    }

    Engine::Injected<BoosterCounter> boosterCounter;
    Engine::Injected<ConfigsRepository> configsRepository;
    Engine::Injected<Engine::Resources> resources;
    Engine::Injected<FpsDataCollector> fpsDataCollector;
    Attempt attempt;        // since the last level load
    BoardSizeSignal board;  // announced once a scene, so it outlasts the attempts

    ENGINE_FIELDS(LevelFinishEventReporter, (LevelEventReporter));
};

ENGINE_COMPONENT(LevelStartEventReporter);
ENGINE_COMPONENT(LevelFinishEventReporter);

}  // namespace Quarn::Pellando
