/*
 * Follows progress from a change in a counter to the request that uploads it, and a login from its
 * first request to the session it opens. Earn changes the balance and commits it, which raises the
 * version on disk at once; the upload follows after the debounce and names that version. Answers
 * are queued in the order in which the requests are expected, before the wait that lets them be
 * sent. The tests then compare the requests received, the file and the collected outcome.
 */
#include "engine/host/Application.h"
#include "engine/inject/SignalBus.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "foundation/loading/RequestFailTryCounter.h"
#include "profile/auth/ProfileAuthenticator.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/ResourcesProgressData.h"
#include "tests/support/TestBackend.h"
#include "velto/backend/profile/ProfileService.h"
#include "velto/common/documents/Profile.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// The saver and the authenticator against a scripted backend, with the profile document in a real folder.
class ProgressUploadTest : public testing::Test, public Testing::TestBackend {
protected:
    ProgressUploadTest() {
        // Two seconds, which the waits of 1.9 and 0.2 in the tests are chosen to straddle.
        config.commitProfileDataDebounceTime = 2;
        bus.Declare<InternetConnectionSignal>();
        Scope().BindReference(bus);
        Scope().Bind<ServiceConnectionInfo>();
        Scope().Bind<Velto::Backend::ProfileService>();
        Scope().BindInstance(Profile().InitServerData<UserServerProfileData>("profile"));
        Scope().Bind<UserProfileDataSaver>();
        Scope().Bind<RequestFailTryCounter>();
        Scope().Bind<DeviceAuthTokenProvider>().As<IAuthTokenProvider>();
        Scope().Bind<ProfileAuthenticator>();
        // Starts from a balance of 0, so an uploaded value is the plain sum of what the test
        // earned.
        Scope().BindInstance(std::make_shared<CurrencyProgressData>(Engine::FromJsonText<CurrencyProgressData>(
            R"({"Type": "CurrencyProgressData", "currencies": {"Soft": {"value": 0}}})")));
        Scope().Bind<ResourcesProgressData>();
        // Version 5 is the base for the commit ids below. With a session id already present, the
        // tests without a login expect no session request before the upload.
        Stored().SetProfile({.id = "p", .version = 5, .lastSessionId = "s"});
    }

    // Built anew for each call, so VersionOnDisk looks at the folder and not at the instance that
    // the saver is changing.
    Velto::Common::Profile Profile() { return Velto::Common::Profile(Scope().Resolve<Engine::SaveFolder>()); }

    UserServerProfileData& Stored() { return Scope().Resolve<UserServerProfileData>(); }

    /// The version in the file, which is what the next start compares with the backend's.
    int VersionOnDisk() { return Profile().InitServerData<UserServerProfileData>("profile")->Version(); }

    // Both documents go into one commit, although only the currencies have changed.
    void Earn(int coins) {
        auto& currencies = Scope().Resolve<CurrencyProgressData>();
        currencies.AddValue(CurrencyType::Soft, coins);
        Scope().Resolve<UserProfileDataSaver>().CommitChanges(currencies, Scope().Resolve<ResourcesProgressData>());
    }

    std::vector<std::string> Targets() {
        std::vector<std::string> targets;
        for (const auto& request : server.Received()) {
            targets.push_back(request.method + " " + request.target);
        }
        return targets;
    }

    /// Authenticates as the profile loading stage does, taking the answer's profile.
    void Authenticate() {
        Scope().Resolve<ProfileAuthenticator>().Authenticate(
            {[this](const AuthResult& result) {
                 // Appended, not assigned, so a callback that ran twice would show up as a
                 // repeated word.
                 outcome += result.isNew ? "new " : "known ";
                 Stored().SetProfile(*result.loginResponse.profile);
             },
             [this](const std::exception_ptr&) { outcome += "failed "; }});
    }

    static constexpr const char* Login = R"({"tokenType": "Device", "profile": {"_id": "q", "version": 9}})";

    Engine::SignalBus bus;
    std::string outcome;
};

TEST_F(ProgressUploadTest, QuickChangesAreStoredAtOnceAndUploadedTogetherAfterTheDebounce) {
    Earn(1);
    Earn(2);
    Earn(3);
    // Version 5 and three commits make 8.
    EXPECT_EQ(VersionOnDisk(), 8);  // one step for each call, however many documents it carries

    Wait(1.9);
    EXPECT_TRUE(server.Received().empty());
    server.WillAnswer({R"({"commitId": 40})"});
    Wait(0.2);
    ASSERT_THAT(Targets(), ElementsAre("PUT /profile/v1?commitId=8"));
    // The single upload carries the state when it is sent, 1 + 2 + 3 = 6, not the one from the
    // first commit.
    EXPECT_THAT(server.Received()[0].body, testing::HasSubstr(R"("Soft":{"value":6})"));
    // Lets the answer be handled, after which the backend's number replaces the local 8.
    Step(2);
    EXPECT_EQ(VersionOnDisk(), 40);

    Earn(1);  // the answered version and one more
    server.WillAnswer({R"({"commitId": 41})"});
    Wait(2.2);
    EXPECT_THAT(Targets(), ElementsAre("PUT /profile/v1?commitId=8", "PUT /profile/v1?commitId=41"));
    EXPECT_TRUE(Scope().Resolve<ServiceConnectionInfo>().GetAvailability(ServiceType::Profile));
}

TEST_F(ProgressUploadTest, WithoutTheNetworkChangesStayOnTheDeviceAndTravelWithTheNextUpload) {
    Scope().Resolve<Engine::Application>().SetOnline(false);
    Earn(7);
    // Longer than the debounce, so the saver has had its chance to upload and has noted the
    // service as unavailable.
    Wait(2.2);
    EXPECT_FALSE(Scope().Resolve<ServiceConnectionInfo>().GetAvailability(ServiceType::Profile));

    Scope().Resolve<Engine::Application>().SetOnline(true);
    Earn(1);
    // The offline commit made version 6 and this one 7. Only one request is expected, and its
    // balance of 8 includes the 7 coins earned offline.
    EXPECT_EQ(VersionOnDisk(), 7);
    server.WillAnswer({R"({"commitId": 7})"});
    Wait(2.2);
    ASSERT_THAT(Targets(), ElementsAre("PUT /profile/v1?commitId=7"));
    EXPECT_THAT(server.Received()[0].body, testing::HasSubstr(R"("Soft":{"value":8})"));
    EXPECT_TRUE(Scope().Resolve<ServiceConnectionInfo>().GetAvailability(ServiceType::Profile));
}

TEST_F(ProgressUploadTest, AFailedLoginRegistersAndLogsInAgainThenStartsASessionAndUploads) {
    // One answer for each step in turn: the refused login, the registration, the second login, the
    // session and the upload.
    server.WillAnswer({.status = 500});
    server.WillAnswer({R"({"_id": "q", "supportId": "S", "createdAt": 1})"});
    server.WillAnswer({Login});
    server.WillAnswer({"fresh"});
    server.WillAnswer({R"({"commitId": 10})"});
    Authenticate();
    Wait(1.5);

    EXPECT_EQ(outcome, "new ");
    ASSERT_EQ(Stored().RegisterData()->id, "q");
    EXPECT_EQ(Stored().SessionId(), "fresh");
    // The upload names version 9, which came with the login's profile and replaced the fixture's
    // 5. The query of the registration depends on the game version, hence the pattern.
    EXPECT_THAT(Targets(), ElementsAre("POST /profile/v3/tokens", MatchesRegex("POST /profile/v3\\?gameVersion=.*"),
                                       "POST /profile/v3/tokens", "GET /", "PUT /profile/v1?commitId=9"));
    EXPECT_EQ(server.Received().back().headers.at("X-Session-Id"), "fresh");
}

TEST_F(ProgressUploadTest, OfflineTheThirdFailureEndsTheAttemptAfterTwoWaits) {
    Scope().Resolve<Engine::Application>().SetOnline(false);
    Authenticate();
    // The two waits between the three tries end somewhere between 1.9 and 2.1 seconds after the
    // start.
    Wait(1.9);
    EXPECT_EQ(outcome, "");
    Wait(0.2);
    EXPECT_EQ(outcome, "failed ");
    // Enough time for further tries; a second "failed " would mean that the attempt had not ended.
    Wait(5);
    EXPECT_EQ(outcome, "failed ");
}

TEST_F(ProgressUploadTest, ASessionThatCannotStartEndsTheAttemptWithAnIdOfOurOwn) {
    server.WillAnswer({Login});
    server.WillAnswer({""});  // a session without an id is no session
    // Used for the remaining requests, so the second and third session tries fail, and so does the
    // upload.
    server.UsuallyAnswers({.status = 500});
    Authenticate();
    Wait(2.5);

    EXPECT_EQ(outcome, "known ");
    // After three tries the session gets an id of 32 hexadecimal digits made on the device, and
    // the upload still goes out.
    EXPECT_THAT(Stored().SessionId(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(Targets(),
                ElementsAre("POST /profile/v3/tokens", "GET /", "GET /", "GET /", "PUT /profile/v1?commitId=9"));
}

}  // namespace
}  // namespace Quarn::Pellando
