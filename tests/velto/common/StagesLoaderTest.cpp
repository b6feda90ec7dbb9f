/*
 * Runs the stages loader on configured stages and reads from Trace the frames in which they began.
 * Start puts a CoroutineHost on its own object, installs the configuration with BindingStage in
 * front, then creates the loader. Trace is bound only when BindingStage runs, so injecting the
 * stages up front would fail.
 */
#include "tests/support/TestEngine.h"
#include "velto/common/loading/LoadingStage.h"
#include "velto/common/updates/CoroutineHost.h"

#include <gmock/gmock.h>

namespace Velto::Common {
namespace {

using namespace testing;

/// The frames in which stages began.
struct Trace : std::vector<std::uint64_t> {};

struct TracedStage : LoadingStage {
    Engine::Routine Load() override {
        trace->push_back(Engine::Clock::Current().Frame());
        // The frame is recorded before the throw, so a failing stage still counts as begun.
        if (fails) {
            throw std::runtime_error("the stage failed");
        }
        // Load is no coroutine here, so its body runs at the call itself; an empty Routine means
        // there is nothing to wait for.
        return seconds > 0 ? Engine::After(Engine::Seconds(seconds), [] {}) : Engine::Routine();
    }

    Engine::Injected<Trace> trace;
    float seconds = 0;
    bool fails = false;

    ENGINE_FIELDS(TracedStage, (), seconds, fails);
};

/// Binds what the stages after it need.
struct BindingStage : LoadingStage {
    Engine::Routine Load() override {
        container->Bind<Trace>();
        co_return;
    }

    Engine::Injected<Engine::Container> container;

    ENGINE_FIELDS(BindingStage, ());
};

// The registered names are what "type" in the stage configuration refers to.
ENGINE_REGISTER(LoadingStage, TracedStage);
ENGINE_REGISTER(LoadingStage, BindingStage);

struct StagesLoaderTest : Test, Testing::TestEngine {
    /// Answers the loader's object.
    Engine::Object& Start(std::string_view stages) {
        Root().CreateChild("Host").AddComponent<CoroutineHost>().BindTo(Scope());
        const auto installer =
            fmt::format(R"({{"loadingConfig": {{"loadingStages": [{{"type": "BindingStage"}}, {}]}}}})", stages);
        Instantiate(R"({"components": {"LoadingInstaller": )" + installer + "}}")
            .RequireComponent<Engine::Installer>()
            .InstallBindings(Scope());
        return Instantiate(R"({"components": {"StagesLoader": {}}})");
    }
};

TEST_F(StagesLoaderTest, StagesAreInjectedWhenReachedAndRunInTurnEvenOnceTheLoaderIsGone) {
    Engine::Object& loader =
        Start(R"({"type": "TracedStage"}, {"type": "TracedStage", "seconds": 0.5}, {"type": "TracedStage"})");
    Step();
    // One step has let the loading begin; from here it has to go on through the host, which
    // outlives the loader.
    loader.Destroy();

    Wait(1);

    // The stage without a wait is followed two frames later, the one that waits half a second 31
    // frames later.
    EXPECT_THAT(Scope().Resolve<Trace>(), ElementsAre(2, 4, 35));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(StagesLoaderTest, AStageThatThrowsEndsTheLoading) {
    Start(R"({"type": "TracedStage", "fails": true}, {"type": "TracedStage"})");

    Wait(1);

    // The single entry is the failing stage's own; the stage after it never began.
    EXPECT_THAT(Scope().Resolve<Trace>(), SizeIs(1));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("the stage failed")));
}

}  // namespace
}  // namespace Velto::Common
