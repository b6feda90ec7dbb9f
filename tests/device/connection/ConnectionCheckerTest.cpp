/*
 * Follows the connection checker from a lost backend to its return. The fixture turns the signals
 * on its bus into the words "down", "up" and "restored", so a test can compare the whole sequence
 * at once, while the scripted server counts the probes. Time passes only through Wait.
 */
#include "device/connection/ConnectionChecker.h"

#include "engine/host/Application.h"
#include "engine/inject/SignalBus.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "tests/support/TestBackend.h"
#include "velto/backend/lookups/TimeService.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

using testing::ElementsAre;
using Velto::Backend::TimeService;

class ConnectionCheckerTest : public testing::Test, public Testing::TestBackend {
protected:
    ConnectionCheckerTest() {
        bus.Declare<InternetConnectionSignal, ConnectionRestoredSignal>();
        subscriptions += bus.Subscribe<InternetConnectionSignal>(
            [this](const InternetConnectionSignal& signal) { heard.push_back(signal.status ? "up" : "down"); });
        subscriptions += bus.Subscribe<ConnectionRestoredSignal>([this] { heard.push_back("restored"); });
        Scope().BindReference(bus);
        Scope().Bind<TimeService>();
        Scope().Bind<ServiceConnectionInfo>();
        Scope().Bind<ConnectionChecker>();
    }

    ServiceConnectionInfo& Info() { return Scope().Resolve<ServiceConnectionInfo>(); }

    Engine::SignalBus bus;
    // Declared after the bus, so the subscriptions are dropped while the bus still exists.
    Engine::Subscriptions subscriptions;
    std::vector<std::string> heard;
};

TEST_F(ConnectionCheckerTest, ProbesEveryThreeRealSecondsUntilTheBackendAnswersProperly) {
    server.WillAnswer({.status = 500});
    server.WillAnswer({"rubbish"});
    server.WillAnswer({"1700000000"});
    // With game time standing still, the probes have to be timed by the real clock.
    Engine::Clock::Current().SetTimeScale(0);
    Info().SetAvailability(ServiceType::Profile, false);
    Scope().Resolve<ConnectionChecker>().Initialize();
    // Neither a second report of the same loss nor the explicit start below may add another "down"
    // or a second series of probes.
    Info().SetAvailability(ServiceType::Profile, false);
    Scope().Resolve<ConnectionChecker>().StartCheckingConnection();

    // A probe at once and then one every 3 s makes one by 2.9 s, two by 5.9 s and the third at 6
    // s. That one gets a proper time and ends the series, though the last wait leaves room for
    // more.
    Wait(2.9);
    EXPECT_EQ(server.Received().size(), 1u);
    Wait(3);
    EXPECT_EQ(server.Received().size(), 2u);
    Wait(10);

    EXPECT_EQ(server.Received().size(), 3u);
    EXPECT_THAT(heard, ElementsAre("down", "up", "restored"));
    EXPECT_TRUE(Info().GetAvailability(ServiceType::Profile));
}

TEST_F(ConnectionCheckerTest, OnlyAnUnhandledNetworkErrorMarksTheBackendUnreachable) {
    Scope().Resolve<ConnectionChecker>().Initialize();
    auto& time = Scope().Resolve<TimeService>();
    // An error status still proves that the backend can be reached, and a network error that the
    // caller catches is the caller's affair. Neither may change the availability.
    server.WillAnswer({.status = 500});
    time.Request().Done();
    Wait(0.1);
    Scope().Resolve<Engine::Application>().SetOnline(false);
    time.Request().Catch([] {}).Done();
    Wait(0.1);
    EXPECT_TRUE(Info().GetAvailability(ServiceType::Profile));

    time.Request().Done();
    Wait(0.1);
    server.WillAnswer({"1700000000"});
    Scope().Resolve<Engine::Application>().SetOnline(true);
    // Just over one probe interval, so the next probe falls within it.
    Wait(3.1);
    EXPECT_THAT(heard, ElementsAre("down", "up", "restored"));
}

}  // namespace
}  // namespace Quarn::Pellando
