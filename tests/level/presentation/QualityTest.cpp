/*
 * Checks how a quality level is chosen, from the device or from a measured frame rate, and how it
 * reaches the renderer. `Measure` runs the sampling routine on frames of a fixed length and reads
 * the level back from the preferences. The fixture binds the applier and an empty set of
 * pipelines, which a test fills as it needs.
 */
#include "engine/core/Preferences.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Installer.h"
#include "level/presentation/quality/PerformanceLevelMeter.h"
#include "tests/support/TestEngine.h"
#include "velto/common/updates/Updaters.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using enum QualityLevel;

class Quality : public testing::Test, public Testing::TestEngine {
protected:
    Quality() {
        using namespace Velto::Common;
        Engine::BindNewComponent<RegularUpdater>(Scope()).As<IUpdater<IRegularUpdatable>>();
        Scope().BindReference(pipelines);
        Scope().Bind<QualityLevelApplier>();
    }

    /// The level that is stored after a measurement of two seconds, or -1.
    int Measure(double framesPerSecond) {
        const auto meter = Scope().Create<PerformanceLevelMeter>();
        const auto sampling = Service<Engine::RoutineScheduler>().Run(meter->SamplePerformanceAndApplyQuality(2));
        // The target rises to 120 while sampling, since a cap of 60 would keep a fast device from
        // showing more than 60. It must be back at 60 afterwards.
        EXPECT_EQ(application.TargetFrameRate(), 120);
        while (sampling.IsRunning()) {
            // The frame length sets the rate: 20 frames per second give frames of 0.05 seconds.
            runtime.RunFrame(1 / framesPerSecond);
        }
        EXPECT_EQ(application.TargetFrameRate(), 60);
        return Scope().Resolve<Engine::Preferences>().GetInt("current_quality", -1);
    }

    PipelineAssetProvider pipelines;
    Engine::Application& application = Scope().Resolve<Engine::Application>();
};

TEST_F(Quality, FollowsFromCoresAndMemory) {
    // The weaker of the two values decides. 8 cores with 3999 megabytes miss High by one megabyte,
    // and 3 cores stay Low even with 8000.
    const std::tuple<int, int, QualityLevel> cases[] = {{8, 4000, High},   {8, 3999, Medium}, {8, 1999, Low},
                                                        {6, 8000, Medium}, {4, 2000, Medium}, {4, 1999, Low},
                                                        {3, 8000, Low}};
    auto& device = Scope().Resolve<Engine::Device>();

    for (const auto& [cores, megabytes, level] : cases) {
        device.processorCount = cores;
        device.memoryMegabytes = megabytes;
        EXPECT_EQ(Scope().Create<PerformanceLevelMeter>()->GetDevicePerformance(), level) << cores << ", " << megabytes;
    }
}

TEST_F(Quality, FollowsFromTheMeasuredFrameRateUnlessTheGameWasPaused) {
    Engine::Clock::Current().SetTimeScale(0);
    // This must come first: a later measurement stores a level, and -1 could no longer show that
    // the paused one stored nothing.
    EXPECT_EQ(Measure(20), -1);

    Engine::Clock::Current().SetTimeScale(1);
    EXPECT_EQ(Measure(61), static_cast<int>(High));
    // The bounds belong to the lower level: exactly 60 is Medium and exactly 30 is Low.
    EXPECT_EQ(Measure(60), static_cast<int>(Medium));
    EXPECT_EQ(Measure(30), static_cast<int>(Low));
}

TEST_F(Quality, KeepsThePipelineForALevelThatHasNone) {
    pipelines.assets[Low] = {Service<Engine::Resources>().Load<Engine::RenderFeature>("Data/Graphics/Outline")};
    auto& applier = Scope().Resolve<QualityLevelApplier>();

    applier.SetLevel(Low, false);
    // High has no pipeline here, so the renderer takes over its level, 2, but goes on with the
    // pipeline of Low.
    applier.SetLevel(High, false);

    const auto& renderer = Scope().Resolve<Engine::Renderer>();
    EXPECT_EQ(renderer.QualityLevel(), 2);
    EXPECT_EQ(renderer.Pipeline(), pipelines.assets[Low]);
}

}  // namespace
}  // namespace Quarn::Pellando
