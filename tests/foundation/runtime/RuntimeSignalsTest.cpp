/*
 * Checks the signals that the game sends about its frame rate and about being paused by the
 * system. The fixture runs the signals installer on the scope, which the bus needs before a test
 * subscribes. The frame rate tests then bind an updater and the counter, start the scope and run
 * frames of a chosen length. The order of these steps matters, because registrations with the
 * updater take effect only after a frame.
 */
#include "engine/host/Application.h"
#include "engine/scene/Installer.h"
#include "foundation/runtime/FpsCounter.h"
#include "foundation/signals/ApplicationSignals.h"
#include "tests/support/TestEngine.h"
#include "velto/common/updates/Updaters.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

using namespace Velto::Common;

struct RuntimeSignalsTest : testing::Test, Testing::TestEngine {
    // The installer is created from a template like any component, then its bindings are put into
    // the scope of the run by hand, so that Bus() can resolve from there.
    RuntimeSignalsTest() {
        Instantiate(R"({"components": {"SignalsInstaller": {}}})")
            .RequireComponent<Engine::Installer>()
            .InstallBindings(Scope());
    }

    Engine::SignalBus& Bus() { return Scope().Resolve<Engine::SignalBus>(); }
};

TEST_F(RuntimeSignalsTest, TheFrameRateOfEverySixtyFramesIsRoundedUpEvenInAPause) {
    Engine::BindNewComponent<RegularUpdater>(Scope()).As<IUpdater<IRegularUpdatable>>();
    Scope().Bind<FpsCounter>();
    Scope().Start();
    std::vector<int> rates;
    const auto listener = Bus().Subscribe<FpsSignal>([&](const FpsSignal& signal) { rates.push_back(signal.fps); });
    // Game time stands still from here on, so the expected rates must come from the real length of
    // the frames.
    Engine::Clock::Current().SetTimeScale(0);
    // This frame lets the counter's registration take effect. The batches below then fill whole
    // counts, with no frame of one length in the count of another.
    Step();

    // Each length lasts for one full count. The middle one is 60 / 0.9 = 66.7 frames a second,
    // which must be reported as 67.
    for (const double frameSeconds : {1.0 / 30, 0.9 / 60, 1.0 / 60}) {
        for (int frame = 0; frame < FpsCounter::Samples; ++frame) {
            runtime.RunFrame(frameSeconds);
        }
    }

    EXPECT_THAT(rates, testing::ElementsAre(30, 67, 60));
}

TEST_F(RuntimeSignalsTest, AFrameRateCounterDisposedDuringAPassIsNotCalledInIt) {
    // Runs a given action inside the updater's pass. Its place before the counter lets it dispose
    // the counter when the counter's own turn in that pass is still to come.
    struct Disposer : IRegularUpdatable {
        void UpdateManually(float) override { onUpdate(); }
        std::function<void()> onUpdate = [] {};
    } disposer;
    Engine::BindNewComponent<RegularUpdater>(Scope()).As<IUpdater<IRegularUpdatable>>();
    Scope().Bind<FpsCounter>();
    Scope().Resolve<IUpdater<IRegularUpdatable>>().Register(disposer);  // called before the counter
    Scope().Start();
    int signals = 0;
    const auto listener = Bus().Subscribe<FpsSignal>([&] { ++signals; });
    runtime.RunFrame(1.0 / 60);  // the registrations take effect after it
    // Starting at 1 leaves the count one frame short of full, so no signal has been sent yet and
    // the next frame would bring it.
    for (int frame = 1; frame < FpsCounter::Samples; ++frame) {
        runtime.RunFrame(1.0 / 60);
    }
    ASSERT_EQ(signals, 0);

    disposer.onUpdate = [&] { Scope().Resolve<FpsCounter>().Dispose(); };
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(signals, 0) << "the last sample of the count fell after the counter was disposed";
}

TEST_F(RuntimeSignalsTest, APauseIsFollowedByTheSoftLock) {
    Instantiate(R"({"components": {"ApplicationStatusNotifier": {}}})");
    // Both listeners write into one string, which makes the order between the two kinds of signal
    // visible.
    std::string heard;
    Engine::Subscriptions listeners;
    listeners += Bus().Subscribe<AppSoftLockedSignal>(
        [&](const AppSoftLockedSignal& signal) { heard += signal.hasSoftLocked ? "lock " : "unlock "; });
    listeners += Bus().Subscribe<ApplicationPauseSignal>(
        [&](const ApplicationPauseSignal& signal) { heard += signal.isPause ? "pause " : "resume "; });

    Scope().Resolve<Engine::Application>().SetPaused(true);
    Scope().Resolve<Engine::Application>().SetPaused(false);

    EXPECT_EQ(heard, "pause lock resume unlock ");
}

}  // namespace
}  // namespace Quarn::Pellando
