/*
 * Checks two collectors on a bare signal bus, without starting the game. The bus is bound into the
 * scope that creates the collectors, so what a test fires on it reaches them.
 */
#include "analytics/collectors/FpsDataCollector.h"
#include "analytics/collectors/PreboosterUsage.h"
#include "foundation/signals/ApplicationSignals.h"
#include "foundation/signals/BoosterSignals.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

struct CollectorsTest : testing::Test, Testing::TestEngine {
    CollectorsTest() {
        bus.Declare<FpsSignal, AfterPreboostersApplyingSignal>();
        Scope().BindReference(bus);
    }

    Engine::SignalBus bus;
};

TEST_F(CollectorsTest, AFrameRateSampleGivesItsMeanWithHalvesToEvenAndItsMinimum) {
    const auto collector = Scope().Create<FpsDataCollector>();
    // 58, 61 and 60 average 59.67, which gives 60. The halves 59.5 and 60.5 both give 60, the even
    // neighbour. An empty sample gives -1 for both numbers.
    const std::vector<std::pair<std::vector<int>, FpsData>> cases = {
        {{58, 61, 60}, {60, 58}}, {{59, 60}, {60, 59}}, {{60, 61}, {60, 60}}, {{}, {-1, -1}}};
    for (const auto& [rates, expected] : cases) {
        collector->StartCollect();
        for (const int fps : rates) {
            bus.Fire(FpsSignal{fps});
        }
        EXPECT_EQ(collector->StopAndGetCollectedData(), expected);
        // A rate that comes after the stop must not count, and stopping again returns the same
        // result.
        bus.Fire(FpsSignal{1});
        EXPECT_EQ(collector->StopAndGetCollectedData(), expected);
    }
}

// The mean of 40 needs both 20 and 60, so the second start, which only warns, has kept the first
// rate.
TEST_F(CollectorsTest, ASecondStartJoinsTheRunningSample) {
    const auto collector = Scope().Create<FpsDataCollector>();
    for (const int fps : {20, 60}) {
        collector->StartCollect();
        bus.Fire(FpsSignal{fps});
    }

    EXPECT_EQ(collector->StopAndGetCollectedData(), (FpsData{40, 20}));
    EXPECT_THAT(log.Warnings(), testing::SizeIs(1));
}

TEST_F(CollectorsTest, EachLevelStartReplacesThePreboostersOfTheLast) {
    const auto usage = Scope().Create<PreboosterUsage>();
    usage->Initialize();

    bus.Fire(AfterPreboostersApplyingSignal{{GameHelper::AddTime}});
    bus.Fire(AfterPreboostersApplyingSignal{{GameHelper::Magnet}});

    EXPECT_TRUE(usage->IsUsed(GameHelper::Magnet));
    EXPECT_EQ(usage->GetCount(GameHelper::AddTime), 0);
}

}  // namespace
}  // namespace Quarn::Pellando
