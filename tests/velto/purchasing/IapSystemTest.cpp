/*
 * Takes a purchase from the store's delivery to its consumption on the server, with a fake store
 * and a counting model at the ends and a scripted server in between. A receipt is verified,
 * applied by the model, confirmed to the store and then consumed. The fixture records states and
 * activity as they are announced, and the tests compare these with the requests that the server
 * received.
 */
#include "velto/purchasing/IapSystem.h"

#include "tests/support/TestBackend.h"
#include "velto/purchasing/IapModel.h"
#include "velto/purchasing/IapService.h"
#include "velto/purchasing/StoreIapAdapter.h"

#include <gmock/gmock.h>

namespace Velto::Purchasing {
namespace {

using enum IapSystemState;
using testing::ElementsAre;
using testing::IsEmpty;

// Does nothing of its own accord: a purchase that is started stays open until a test raises one of
// the store's events. Apart from that it keeps the catalogue it was given and counts
// confirmations.
struct FakeStore : Engine::IStore {
    void Initialize(std::vector<Engine::ProductDefinition> products) override { catalogue = std::move(products); }
    const Engine::StoreProduct* FindProduct(const std::string& id) const override {
        return id == coins.id ? &coins : nullptr;
    }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const std::string&) override { ++confirmations; }
    void RestoreTransactions(std::function<void(bool)>) override {}

    void Deliver() const {
        // The payload is JSON inside a string inside JSON. Its two inner values come out in the
        // request as vendorResponse and signatureEncoded.
        PurchaseDelivered.Invoke({"t1", "coins", R"({"Payload": "{\"json\": \"token\", \"signature\": \"seal\"}"})"});
    }

    Engine::StoreProduct coins{"coins", true, "EUR", 2};
    std::vector<Engine::ProductDefinition> catalogue;
    int confirmations = 0;
};

// Answers at once, within the call, with whatever the test has set.
struct CountingModel : IapModel {
    void ApplyPurchase(const PurchaseData&, std::function<void(bool)> onComplete) override {
        ++applications;
        onComplete(canApply);
    }

    bool canApply = true;
    int applications = 0;
};

struct IapSystemTest : testing::Test, Testing::TestBackend {
    IapSystemTest() {
        Scope().BindReference<Engine::IStore>(store);
        Scope().Bind<RequestLayer>();
        Scope().Bind<IapService>().As<IIapService>();
        Scope().Resolve<IIapService>().Init(server.Url(), "player");

        Engine::Object& object = Root().CreateChild("Purchases");
        object.AddComponent<StoreIapAdapter>();
        model = object.AddComponent<CountingModel>();
        system = object.AddComponent<IapSystem>();
        // Subscribed before the system is initialized, so that no early state is missed.
        heard += system->OnStateChanged.Subscribe([this](auto&, IapSystemState state) { states.push_back(state); });
        heard += system->OnActive.Subscribe([this](bool isActive) { activity.push_back(isActive); });
        system->Initialize({"coins", "coins"}, {"noads"});
    }

    void ConnectAndDeliver() {
        store.Initialized.Invoke();
        store.Deliver();
    }

    FakeStore store;
    Engine::Handle<CountingModel> model;
    Engine::Handle<IapSystem> system;
    std::vector<IapSystemState> states;
    std::vector<bool> activity;
    // Declared last, so the subscriptions end before the lists they write to are destroyed.
    Engine::Subscriptions heard;
};

TEST_F(IapSystemTest, NothingIsSoldUntilTheStoreHasAnswered) {
    // The product that was named twice reaches the store once, next to the other one.
    EXPECT_EQ(store.catalogue.size(), 2u);
    EXPECT_THROW(system->Buy("coins"), std::logic_error);
    // The fake store could already name a price of 2, but the model gives 0 until the store has
    // reported that it is ready.
    EXPECT_EQ(model->GetProductPrice("coins"), 0);
    EXPECT_THAT(states, IsEmpty());
    EXPECT_THAT(activity, IsEmpty());
}

TEST_F(IapSystemTest, APaymentIsVerifiedAppliedConfirmedAndConsumed) {
    // The status counts as paid despite its inner quotes and capitals.
    server.WillAnswer({R"({"status": "\"PAID\""})"});
    server.WillAnswer({R"("fulfilled")"});
    ConnectAndDeliver();
    Wait(0.2);

    EXPECT_THAT(states, ElementsAre(PurchaseSucceeded, VerifyStarted, VerifySucceeded, ApplySucceeded, ConsumeStarted,
                                    ConsumeSucceeded));
    EXPECT_THAT(activity, ElementsAre(true, false));
    EXPECT_EQ(store.confirmations, 1);

    auto requests = server.Received();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/iap/v1/receipt");
    EXPECT_EQ(requests[0].headers["X-Profile-Id"], "player");
    EXPECT_EQ(requests[0].body, R"({"type":"GoogleReceipt","purchaseId":"t1","vendorResponse":"token",)"
                                R"("signatureEncoded":"seal","localPrice":{"amount":2.0,"currency":"EUR"}})");
    EXPECT_EQ(requests[1].target, "/iap/v2/consume?userId=player");
    // Consuming sends the same receipt again and names the player in the query.
    EXPECT_EQ(requests[1].body, requests[0].body);
}

TEST_F(IapSystemTest, FailedAttemptsAreRepeatedEachRealSecondWhileTheGameIsPaused) {
    Engine::Clock::Current().SetTimeScale(0);
    server.WillAnswer({.status = 500});
    // Verification uses three of the six answers: the 500, the HTML and then a valid status.
    // Consumption uses the rest and ends only with the lower-case fulfilled.
    for (const char* answer : {"<html>", R"({"status": "valid"})", "valid", "FULFILLED", "fulfilled"}) {
        server.WillAnswer({answer});
    }
    ConnectAndDeliver();

    Wait(1.5);
    // Attempts at 0 and 1 second make two, and the repeat announces no new state.
    EXPECT_EQ(server.Received().size(), 2u);
    EXPECT_EQ(states.back(), VerifyStarted);
    EXPECT_EQ(store.confirmations, 0);
    EXPECT_TRUE(system->IsBuying("coins"));

    Wait(6);
    EXPECT_EQ(server.Received().size(), 6u);
    EXPECT_EQ(states.back(), ConsumeSucceeded);
    // The repeated attempts on both sides of this step do not apply the purchase again.
    EXPECT_EQ(model->applications, 1);
    EXPECT_FALSE(system->IsBuying("coins"));
}

TEST_F(IapSystemTest, ARefusedPaymentIsConfirmedButNeverApplied) {
    // A well-formed answer without a status is a refusal and not a failed attempt, so nothing is
    // repeated in the three seconds that follow.
    server.WillAnswer({"{}"});
    ConnectAndDeliver();
    Wait(3);

    EXPECT_EQ(states.back(), VerifyFailed);
    EXPECT_EQ(model->applications, 0);
    EXPECT_EQ(store.confirmations, 1);
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(IapSystemTest, APaymentThatTheGameCannotApplyStaysPending) {
    model->canApply = false;
    server.WillAnswer({R"({"status": "paid"})"});
    ConnectAndDeliver();
    Wait(3);

    EXPECT_EQ(states.back(), ApplyFailed);
    // Left unconfirmed, so the payment is not lost to the player, while the system itself goes
    // idle again.
    EXPECT_EQ(store.confirmations, 0);
    EXPECT_THAT(activity, ElementsAre(true, false));
}

TEST_F(IapSystemTest, ItStaysActiveUntilEveryPurchaseHasEnded) {
    std::vector<PurchaseFailureReason> reasons;
    heard += system->OnPurchaseFailed.Subscribe([&](auto&, PurchaseFailureReason why) { reasons.push_back(why); });
    store.Initialized.Invoke();
    system->Buy("unlisted");
    // A second purchase of the same product, so the first failure below must end only one of the
    // two.
    system->Buy("unlisted");

    store.PurchaseFailed.Invoke("unlisted", Engine::StoreFailure::PaymentDeclined, "");
    EXPECT_THAT(activity, ElementsAre(true));
    EXPECT_TRUE(system->IsBuying("unlisted"));
    store.PurchaseFailed.Invoke("unlisted", Engine::StoreFailure::UserCancelled, "");
    EXPECT_THAT(activity, ElementsAre(true, false));
    EXPECT_FALSE(system->IsBuying("unlisted"));
    // A declined payment has no reason of its own here and arrives as Unknown.
    EXPECT_THAT(reasons, ElementsAre(PurchaseFailureReason::Unknown, PurchaseFailureReason::UserCancelled));
}

}  // namespace
}  // namespace Velto::Purchasing
