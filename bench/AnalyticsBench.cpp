#include "tests/support/AnalyticsRig.h"
#include "velto/analytics/GameAnalytics.h"
#include "velto/analytics/ReportInfo.h"

#include <benchmark/benchmark.h>

namespace {

/// What the largest event costs the main thread, from its parameters to its place in a batch. The limit is 50 µs.
void ReportEvent(benchmark::State& state) {
    Testing::AnalyticsRig rig;
    Velto::Analytics::GameAnalytics& analytics = rig.Analytics();
    const auto& keys =
        analytics.Configuration().mainData.TryGetApiMap("lumets")->TryGetValue("level_finish")->properties;
    for (auto _ : state) {
        Velto::Analytics::ReportInfo info;
        for (const std::string& key : keys) {
            info.SetValue(key, 123);
        }
        analytics.Report(info.GenerateProp("level_finish"));

        // In play events are frames apart, so each finds the pool's thread asleep and has to wake it.
        state.PauseTiming();
        rig.game->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(ReportEvent)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
