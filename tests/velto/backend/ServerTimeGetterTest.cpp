/*
 * Asks CombinedTimeGetter for the time while the test backend answers, with the server and local
 * getters bound behind it. A valid number of seconds is used as it is; for other answers the local
 * clock steps in without an error being logged.
 */
#include "velto/backend/lookups/ServerTimeGetter.h"

#include "tests/support/TestBackend.h"
#include "velto/backend/lookups/TimeService.h"
#include "velto/common/time/CombinedTimeGetter.h"
#include "velto/common/time/LocalTimeGetter.h"

#include <gtest/gtest.h>

namespace Velto::Backend {
namespace {

TEST(ServerTimeGetter, TheDevicesClockStandsInForAnAnswerThatIsNoTime) {
    Testing::TestBackend backend;
    Engine::Container& scope = backend.Scope();
    scope.Bind<TimeService>();
    scope.Bind<ServerTimeGetter>().As<Common::IServerTimeGetter>();
    scope.Bind<Common::LocalTimeGetter>().As<Common::ILocalTimeGetter>();
    const auto combined = scope.Create<Common::CombinedTimeGetter>();
    const auto ask = [&] { return combined->GetCurr(); };

    EXPECT_EQ(backend.Answered("90", ask), Engine::FromUnixSeconds(90));
    // The last value fits in a signed 64-bit integer, so parsing alone cannot reject it.
    for (const char* answer : {"noon", "null", "-1", "9000000000000000000"}) {
        const Engine::UtcTime asked = Engine::UtcNow();
        const Engine::UtcTime time = backend.Answered(answer, ask);
        // The clock moves during the call, so the result must lie between two readings.
        EXPECT_TRUE(asked <= time && time <= Engine::UtcNow()) << answer;
    }
    EXPECT_TRUE(backend.log.Errors().empty());
}

}  // namespace
}  // namespace Velto::Backend
