/*
 * Drives the client's real services against a sandbox backend that the fixture owns, and checks
 * that requests are understood and that the client can read the answers. The fixture points the
 * configuration at the sandbox's URL before any service exists; Get then creates a service on
 * first use, and Settled steps the engine so that its promise can resolve. Within a test the calls
 * build on one another, as the sandbox keeps the profile, session or receipt of an earlier call,
 * so their order matters.
 */
#include "engine/core/Files.h"
#include "sandbox/backend/Backend.h"
#include "sandbox/store/Signature.h"
#include "tests/support/TestEngine.h"
#include "velto/backend/abtest/AbTestService.h"
#include "velto/backend/configs/ConfigService.h"
#include "velto/backend/leaderboard/LeaderboardService.h"
#include "velto/backend/lookups/GeoService.h"
#include "velto/backend/lookups/TimeService.h"
#include "velto/backend/profile/ProfileService.h"
#include "velto/backend/promo/CrossPromoService.h"
#include "velto/backend/promo/EventService.h"
#include "velto/purchasing/IapService.h"

#include <gtest/gtest.h>

#include <map>
#include <typeindex>

namespace Velto::Backend {
namespace {

// The sandbox's clock stands still at this value, so a time in an answer can be compared exactly,
// without a tolerance.
constexpr std::int64_t SandboxNow = 1'700'000'000;

/// The real services of the client, each asking the sandbox the way it would ask the backend.
class ClientAgainstSandboxTest : public testing::Test, public Testing::TestEngine {
protected:
    ClientAgainstSandboxTest() {
        config.prodUrl = sandbox.Url();
        config.geoUrl = sandbox.Url() + "/geo/v1";
        config.configCacheKey = "a key of twenty long";
        config.appVersion = "1.2.3";
        config.deviceId = "device";
        config.startProgressFile = folder.Path() / "start_progress.json";
        // The level 3 written here is also the score that the leaderboard check expects, so the
        // two change together.
        Engine::Files::Replace(config.startProgressFile, R"({"LevelProgressData": {"currentLevel": {"value": 3}}})");
        // Bound by reference, so the member has to be filled in before the first Get creates a
        // service that may read it.
        Scope().BindReference(config);
        Scope().Bind<RequestLayer>();
        Scope().Bind<Purchasing::RequestLayer>();
    }

    template <class Service>
    Service& Get() {
        // The first call for a type finds an empty pointer here and fills it. Later calls get the
        // same instance, so what a service holds, such as what Init gave IapService, lasts for the
        // whole test.
        auto& service = services[typeid(Service)];
        if (!service) {
            service = Scope().Create<Service>();
        }
        return *std::static_pointer_cast<Service>(service);
    }

    /// The answer, or the failure that the client met.
    template <class T>
    const T& Settled(const Engine::Promise<T>& promise) {
        Step(2);  // one frame for the request to end, one for its answer to arrive
        // Not fatal: a promise that is still pending is reported, and Value is called all the
        // same. Callers pass temporaries, so they copy the result or read it within the same
        // expression.
        EXPECT_FALSE(promise.IsPending());
        return promise.Value();
    }

    // The folder comes from a base class, so it exists before this member is built. Members are
    // destroyed in reverse order: the services first, then the configuration, and the sandbox
    // last.
    Sandbox::Backend sandbox{folder.Path(), [] { return SandboxNow; }};
    BackendConfig config;
    std::map<std::type_index, std::shared_ptr<void>> services;
};

TEST_F(ClientAgainstSandboxTest, EveryProfileRequestIsUnderstoodAndItsAnswerRead) {
    const VendorToken device{DeviceToken{"device", "device"}};
    const RegisterData registered = Settled(Get<ProfileService>().Register({device, config.appVersion}));
    ASSERT_FALSE(registered.id.empty());
    EXPECT_EQ(registered.createdAt, SandboxNow);

    const LoginResponse login = Settled(Get<ProfileService>().Login({device}));
    ASSERT_TRUE(login.profile);
    EXPECT_EQ(login.profile->id, registered.id);
    EXPECT_EQ(login.profile->lastSessionId, "0");
    EXPECT_FALSE(login.linked);

    const std::string session = Settled(Get<ProfileService>().StartSession({registered.id, "0"}));
    EXPECT_FALSE(session.empty());
    // The id 4 goes in with the commit, must come back in the answer, and is expected again as the
    // profile's version at the next login.
    const CommitArgs commit{login.profile->progress, registered.id, session, 4};
    EXPECT_EQ(Settled(Get<ProfileService>().CommitProgress(commit)).commitId, 4);

    const VendorToken apple{AppleIdToken{"jwt"}};
    Settled(Get<ProfileService>().Sync({registered.id, apple}));
    // Sync has just attached the Apple token to the profile that the device registered, so a login
    // with both tokens must lead to that same profile.
    const LoginResponse linked = Settled(Get<ProfileService>().Login({apple, device}));
    ASSERT_TRUE(linked.profile);
    EXPECT_EQ(linked.profile->id, registered.id);
    EXPECT_EQ(linked.profile->version, 4);
    EXPECT_EQ(linked.profile->lastSessionId, session);
    EXPECT_EQ(linked.tokenType, "AppleIdJwt");
    EXPECT_TRUE(linked.linked);

    const LeaderboardData board = Settled(Get<LeaderboardService>().Request({registered.id, "Players", 0, 0, 10}));
    EXPECT_EQ(board.rank, 1);
    ASSERT_EQ(board.top.size(), 1u);
    EXPECT_EQ(board.top[0].scores, "3");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ClientAgainstSandboxTest, EveryLookupIsUnderstoodAndItsAnswerRead) {
    EXPECT_EQ(Settled(Get<TimeService>().Request()), SandboxNow);
    const std::optional<GeoData> geo = Settled(Get<GeoService>().Request());
    ASSERT_TRUE(geo);
    EXPECT_EQ(geo->alpha2.size(), 2u);
    const std::optional<AbTestData> group = Settled(Get<AbTestService>().Request({"p", {{"user_level", 3}}}));
    ASSERT_TRUE(group);
    // An absent value counts as true and fails, so the answer must carry the field, and it must be
    // false.
    EXPECT_FALSE(group->active.value_or(true));
    EXPECT_EQ(Settled(Get<ConfigService>().Request({"p", {}})), "[]");
    EXPECT_TRUE(Settled(Get<EventService>().Request()).empty());
    EXPECT_TRUE(Settled(Get<CrossPromoService>().Request({})).empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ClientAgainstSandboxTest, AReceiptThatTheStoreSignedIsVerifiedAndConsumedOnce) {
    auto& receipts = Get<Purchasing::IapService>();
    receipts.Init(config.prodUrl, "p");
    const std::string purchase = R"({"orderId":"t1","productId":"coins_1.99"})";
    // The signature is made from the very text that goes in as the response, so the two agree.
    Purchasing::PurchaseData paid{.transactionId = "t1",
                                  .productId = "coins_1.99",
                                  .isoCurrencyCode = "EUR",
                                  .localizedPrice = 1.99,
                                  .receiptData = Sandbox::SignatureOf(purchase),
                                  .vendorResponse = purchase};
    EXPECT_EQ(Settled(receipts.VerifyReceipt(receipts.BuildReceipt(paid))).status, "paid");
    EXPECT_EQ(Settled(receipts.ConsumePurchase(receipts.BuildReceipt(paid))), "fulfilled");
    // The same receipt is checked again after it was consumed, and now has to read as fulfilled
    // rather than paid.
    EXPECT_EQ(Settled(receipts.VerifyReceipt(receipts.BuildReceipt(paid))).status, "fulfilled");

    // Only the response changes. The signature is still the one for t1, so the pair no longer
    // matches and the receipt has to be refused.
    paid.vendorResponse = R"({"orderId":"t2","productId":"coins_1.99"})";
    EXPECT_EQ(Settled(receipts.VerifyReceipt(receipts.BuildReceipt(paid))).status, "invalid");
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Velto::Backend
