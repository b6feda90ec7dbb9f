/*
 * Buys from the bank and from offers through the sandbox store, and checks that a payment is
 * granted once and only once, whatever comes in between: a lost network, a restart, a kill or an
 * altered file. The usual path is Start, OpenBank, then Buy, or Pay when the confirmation is to be
 * held up; with the network off a paid purchase stays in the store's file, which tests copy, edit
 * or put back between two starts. Other tests place their own economy files in the folder before
 * Start, since the game reads them as it starts, or ask the offer shower directly which offers are
 * due.
 */
#include "engine/core/Files.h"
#include "engine/inject/SignalBus.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "foundation/signals/LevelSignals.h"
#include "meta/economy/EconomyFiles.h"
#include "meta/offers/OfferShower.h"
#include "profile/progress/PurchaseProgressData.h"
#include "tests/support/Journey.h"
#include "ui/windows/notices/Notices.h"
#include "ui/windows/notices/NotificationsRequestWindow.h"
#include "ui/windows/notices/PurchaseNotices.h"
#include "ui/windows/shop/BankWindow.h"
#include "ui/windows/shop/OfferWindows.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/purchasing/IIapSystem.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

namespace fs = std::filesystem;
using Engine::Json;
using Velto::Purchasing::IapSystemState;
using Velto::Purchasing::IIapSystem;

struct ShopJourneyTest : Testing::Journey {
    // Shows the window directly, past the buttons and conditions that would lead to it in play.
    template <class Window>
    Window& Open() {
        return *game->Resolve<Velto::GUI::WindowShower>().Show<Window>(Velto::GUI::WindowLayer::Foreground);
    }

    // The window's type name serves as its name in the game's state. The window must be gone as
    // soon as the tap returns, with no time allowed for waiting.
    template <class Window>
    void ExpectWayOut(const std::string& picture, const std::string& button = "Ok") {
        const std::string name(Engine::ShortTypeName<Window>());
        Open<Window>();
        AwaitWindow(name);
        Picture(picture);
        Tap(button);
        EXPECT_FALSE(HasWindow(name));
    }

    // A copy of the state at the moment of the call, so it has to be called again after each
    // purchase.
    Json Purchases() { return game->State()["progress"]["PurchaseProgressData"]; }
    int Hints() { return Stored("/GameHelpersProgressData/gameHelpers/Hint/value"); }
    fs::path StoreFile() const { return folder.Path() / "sandbox/store.json"; }
    // Compares the whole text, so whatever the file holds counts as pending. A no-ads purchase
    // stays in that file for later restoring, which makes this check fit only for tests that buy
    // things that are used up.
    bool IsAnythingPending() const { return Engine::Files::Read(StoreFile()) != "{}"; }
};

TEST_F(ShopJourneyTest, APackCoinsAndNoAdsAreBoughtAndTheShelfFollows) {
    Start({.level = 3});
    OpenBank();
    Picture("bank_short");
    EXPECT_TRUE(Shows("1.99 USD"));

    Buy("pack1_99");
    // The pack adds 1500 coins to the 500 of a new player.
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(Hints(), 5);
    EXPECT_FALSE(Shows("Starter Pouch")) << "it is sold once";
    Await([&] { return Shows("2000"); }, "the coins to land");

    Buy("noads3_99");
    EXPECT_EQ(Purchases()["noAds"], true);
    EXPECT_FALSE(Shows("3.99 USD"));

    ScrollTo("ShowMoreOffers");
    Tap("ShowMoreOffers");
    Picture("bank_full");
    Buy("inapp79_99");
    Picture("bank_full_coins");
    Await([&] { return CanTap("inapp79_99"); }, "the full shelf, where it was, once the coins have landed");

    Relaunch();
    // The 2000 from before and 62000 from the large bundle. Reading them after a restart shows
    // that they were saved and not granted again.
    EXPECT_EQ(Coins(), 64000);
    EXPECT_FALSE(Purchases().contains("unconfirmedGrants"));
}

TEST_F(ShopJourneyTest, CoinsBoughtAtTimeUpOutlastAnOutageAndPayForMoreTime) {
    // One coin short of the 100 that more time costs, so the tap leads to the bank instead of
    // buying.
    Start({.level = 5, .coins = 99});
    StartLevel();
    game->Wait(SecondsLeft());
    Tap("TimePurchaseWindow.BuyExtraTime");
    AwaitWindow("BankWindow");
    // Cut before the payment, so the purchase is paid but cannot be confirmed, and no coins may
    // come yet.
    game->SetNetwork(false);
    Pay("pack1_99");
    game->Wait(3);
    EXPECT_EQ(Coins(), 99);

    game->SetNetwork(true);
    AwaitWindow("PurchaseSuccessWindow");
    Tap("Ok");
    Await([&] { return Shows("1599"); }, "the coins to land while the level is paused");
    Tap("BankWindow.Close");
    Tap("TimePurchaseWindow.BuyExtraTime");
    // 99 + 1500 = 1599 after the pack, less 100 for the time.
    EXPECT_EQ(Coins(), 1499);
    EXPECT_EQ(SecondsLeft(), 60);
}

TEST_F(ShopJourneyTest, ACancelledPurchaseGrantsNothing) {
    Start({.level = 3});
    OpenBank();
    Tap("pack1_99");
    Picture("store_sheet");
    Tap("SandboxStore.Cancel");

    AwaitWindow("PurchaseErrorWindow");
    Picture("purchase_error");
    EXPECT_FALSE(HasWindow("PurchaseInProgressWindow"));
    EXPECT_EQ(Coins(), 500);
    // A time of purchase would make the player count as a payer, which decides about offers.
    EXPECT_TRUE(Purchases()["LastPuchaseTime"].is_null());
}

TEST_F(ShopJourneyTest, AnAlteredReceiptIsRefused) {
    Start({.level = 3});
    OpenBank();
    game->SetNetwork(false);
    Pay("pack1_99");

    const std::string genuine = Engine::Files::Read(StoreFile());
    std::string altered = genuine;
    // Searches from the start after each replacement. The loop ends because the new text does not
    // contain the old one.
    for (std::size_t at; (at = altered.find("pack_1.99")) != std::string::npos;) {
        altered.replace(at, std::string_view("pack_1.99").size(), "pack_99.99");
    }
    // The running game has already sent its payment to the store, so the altered file takes effect
    // at the next start, which reads it afresh.
    Engine::Files::Replace(StoreFile(), altered);
    Relaunch();

    AwaitWindow("PurchaseErrorWindow");
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(IsAnythingPending());
}

TEST_F(ShopJourneyTest, APurchaseWaitsForTheBackendBehindANoticeThatCanBeClosedAndIsNotPaidTwice) {
    Start({.level = 3});
    OpenBank();
    game->SetNetwork(false);
    Pay("pack1_99");
    Picture("purchase_progress");
    // For the first seconds the notice holds the player. Only a wait that lasts, here 10 seconds,
    // brings the button to close it.
    EXPECT_FALSE(CanTap("Close"));

    game->Wait(10);
    Picture("purchase_progress_slow");
    Tap("Close");
    EXPECT_FALSE(HasWindow("PurchaseInProgressWindow"));
    EXPECT_EQ(Coins(), 500);

    Tap("pack1_99");  // while the store still holds the first payment
    AwaitWindow("PurchaseInProgressWindow");
    EXPECT_FALSE(CanTap("SandboxStore.Confirm"));
    EXPECT_FALSE(HasWindow("PurchaseErrorWindow"));

    game->SetNetwork(true);
    AwaitWindow("PurchaseSuccessWindow");
    EXPECT_FALSE(HasWindow("PurchaseInProgressWindow"));
    // One pack on top of 500. A second payment would have made it 3500.
    EXPECT_EQ(Coins(), 2000);
    EXPECT_FALSE(Shows("Starter Pouch"));
}

TEST_F(ShopJourneyTest, TheThanksCloseTheOpenOffersBigOnesFirst) {
    Start({.level = 3});
    std::vector<std::string> closing;
    // Declared after the list it writes to, so that the subscriptions end before the list is
    // destroyed.
    Engine::Subscriptions watches;
    // The empty type_identity argument lets the call deduce the window type, as a lambda's
    // template argument is awkward to name in a call.
    const auto watch = [&]<class Window>(std::type_identity<Window>) {
        Window& window = Open<Window>();
        watches += window.StateChanged.Subscribe([&closing](Velto::GUI::WindowState state) {
            if (state == Velto::GUI::WindowState::Closing) {
                closing.emplace_back(Engine::ShortTypeName<Window>());
            }
        });
    };
    // Opened in an order that differs from the expected one: the big offer comes last here and has
    // to close first, so closing cannot simply follow the order of opening or its reverse.
    watch(std::type_identity<NoAds1OfferWindow>());
    watch(std::type_identity<ConversionOfferWindow>());
    watch(std::type_identity<NoAds2OfferWindow>());
    watch(std::type_identity<BigOfferWindow>());
    game->Wait(1);

    Open<PurchaseSuccessWindow>();
    EXPECT_THAT(closing, testing::ElementsAre("BigOfferWindow", "ConversionOfferWindow", "NoAds1OfferWindow",
                                              "NoAds2OfferWindow"));
    AwaitWindow("PurchaseSuccessWindow");
    EXPECT_THAT(game->State()["windows"].dump(), testing::Not(testing::HasSubstr("OfferWindow")));
}

TEST_F(ShopJourneyTest, AKillAtAnyStepAfterThePaymentGrantsThePurchaseExactlyOnce) {
    // Of the save folder, only the analytics are written by another thread.
    const auto copyFolder = [](const fs::path& from, const fs::path& to) {
        // Clears the target first, so that files of an earlier copy do not mix with the new ones.
        fs::remove_all(to);
        fs::create_directories(to);
        for (const fs::path& entry : fs::directory_iterator(from)) {
            if (entry.filename() != "analytics") {
                fs::copy(entry, to / entry.filename(), fs::copy_options::recursive);
            }
        }
    };
    Start({.level = 3});
    OpenBank();
    const Testing::TemporaryFolder kills;
    // Takes a copy of the save folder inside each change of state, named after that state.
    // PurchaseStarted is left out because nothing has been paid by then. A state reached twice
    // keeps its later copy.
    const auto copier = game->Resolve<IIapSystem>().OnStateChanged.Subscribe([&](auto&, IapSystemState state) {
        if (state != IapSystemState::PurchaseStarted) {
            copyFolder(folder.Path(), kills.Path() / Engine::EnumName(state));
        }
    });
    Buy("pack6_99");

    // Without this a purchase that reported no states would leave the loop below nothing to check,
    // and the test would pass.
    ASSERT_TRUE(fs::exists(kills.Path() / "ApplySucceeded"));
    for (const fs::path& kill : fs::directory_iterator(kills.Path())) {
        SCOPED_TRACE(kill.filename());
        // The game has to be gone before its folder is replaced, or it could write over the copy.
        game.reset();
        copyFolder(kill, folder.Path());
        Relaunch();
        // 500 and the pack's 3500, whether the copy was taken before the grant or after it.
        EXPECT_EQ(Coins(), 4000);
        EXPECT_EQ(Hints(), 6);
        EXPECT_FALSE(IsAnythingPending());
        EXPECT_EQ(Purchases()["grantedTransactions"].size(), 1u);
    }
}

TEST_F(ShopJourneyTest, ATransactionThatTheStoreDeliversAgainAfterItWasConsumedIsNotGrantedAgain) {
    Start({.level = 3});
    OpenBank();
    game->SetNetwork(false);
    Pay("pack1_99");
    // The store's file with the payment still in it. Put back later, it makes the store deliver a
    // transaction that has already been granted.
    const std::string stillPending = Engine::Files::Read(StoreFile());
    game.reset();

    Relaunch();
    AwaitWindow("PurchaseSuccessWindow");
    EXPECT_EQ(Coins(), 2000);
    EXPECT_FALSE(IsAnythingPending());

    // The store loses its record of the confirmation, and the backend knows the transaction as consumed.
    game.reset();
    Engine::Files::Replace(StoreFile(), stillPending);
    Relaunch();
    Await([&] { return !IsAnythingPending(); }, "the store to have the confirmation again");
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(Purchases()["grantedTransactions"].size(), 1u);
}

TEST_F(ShopJourneyTest, AnUnknownProductStaysPendingAndAnUnlistedOneOffTheShelf) {
    expectedError = "left off the shelf";
    const fs::path banks = folder.Path() / "Data/Economics/Bank";
    // The file that grants purchases knows neither product of the shelf's file. The one that the
    // store does not list is left off the shelf, while the other can be paid for but not granted.
    Engine::Files::Replace(banks / "BANK_v1.json", R"({"items": [{"itemContent": {"count": 333}}]})");
    Engine::Files::Replace(banks / "bank_mini.json", R"({"items": [
        {"itemContent": {"count": 111, "price": {"productId": "unlisted_1.99"}}},
        {"itemContent": {"count": 222, "price": {"productId": "com.quarn.pellando.coins_4.99"}}}]})");
    Start({.level = 3});
    OpenBank();
    EXPECT_FALSE(Shows("111"));
    EXPECT_EQ(game->Errors().size(), 1u);

    Pay("inapp4_99");
    AwaitWindow("PurchaseErrorWindow");
    EXPECT_EQ(Coins(), 500);

    fs::remove_all(banks);
    Relaunch();
    // With the test's own files gone, the waiting payment is granted from the usual ones: 500 +
    // 2800 = 3300, and not the 222 that the shelf had shown.
    EXPECT_EQ(Coins(), 3300);
}

TEST_F(ShopJourneyTest, AProductThatTheBundleMapLacksIsNeitherShelvedNorOfferedAsAnother) {
    // Sold as the map's first bundle instead, it would show these goods at that bundle's price and grant that bundle.
    expectedError = "InAppBundleConfig does not list it";
    const std::string unlisted = R"({"type": "Real", "productId": "unlisted_24.99"})";
    Engine::Files::Replace(folder.Path() / "Data/Economics/Bank/bank_mini.json", R"({"packs": [{"packContent": {
        "label": "Mystery Crate", "price": )" + unlisted + R"(, "itemList": [{"id": 100001, "count": 90000}]}}]})");
    Engine::Files::Replace(folder.Path() / "Data/Economics/Offers/OFFER_v1.json",
                           R"({"offers": [{"uid": 9,
        "skin": "conversion", "triggers": {"always": true}, "duration": 3600,
        "offerContent": {"type": "Offer", "price": )" +
                               unlisted + R"(, "itemList": [{"id": 100001, "count": 90000}]}}]})");
    Start({.level = 3, .seesOffers = true});
    OpenBank();
    EXPECT_FALSE(Shows("Mystery Crate"));
    // This button would appear if the unlisted pack had been taken for another bundle.
    EXPECT_FALSE(CanTap("inapp0_99"));

    game->Resolve<OfferShower>().ShowOffer("unlisted_24.99");
    game->Step();
    EXPECT_FALSE(HasWindow("ConversionOfferWindow"));
    // The product stands in the bank's file and in the offers' file, and two errors in all are
    // expected.
    EXPECT_EQ(game->Errors().size(), 2u);
}

TEST_F(ShopJourneyTest, WithoutTheFileThatGrantsPurchasesNothingIsOnSale) {
    expectedError = "BANK_v1";
    // The text breaks off inside the list, so it cannot be parsed. The bank still opens, but with
    // no prices on the shelf.
    Engine::Files::Replace(folder.Path() / "Data/Economics/Bank/BANK_v1.json", R"({"packs": [)");
    Start({.level = 3});
    OpenBank();
    EXPECT_FALSE(Shows("1.99 USD"));
    EXPECT_FALSE(Shows("3.99 USD"));
    EXPECT_EQ(game->Errors().size(), 1u);
}

TEST_F(ShopJourneyTest, TheStoreRestoresNoAdsButNoCoins) {
    Start({.level = 3});
    OpenBank();
    Buy("noads3_99");
    Buy("inapp0_99");
    const std::string store = Engine::Files::Read(StoreFile());

    game.reset();
    // Leaves only the store's record, as on a new device with the same store account. The profile
    // therefore starts without no-ads until the restore brings it back.
    fs::remove_all(folder.Path());
    Engine::Files::Replace(StoreFile(), store);
    Start({.level = 3});
    EXPECT_EQ(Purchases()["noAds"], false);

    game->Resolve<IIapSystem>().Restore([](bool) {});
    AwaitWindow("PurchaseSuccessWindow");
    EXPECT_EQ(Purchases()["noAds"], true);
    // The coins were used up when they were granted, so the store has nothing to give back for
    // them.
    EXPECT_EQ(Coins(), 500);
}

TEST_F(ShopJourneyTest, WithoutTheBackendTheBankOnlyOpensFromItsOwnButton) {
    Start({.level = 3});
    game->SetNetwork(false);
    // Set by hand, so the test need not wait until the game notices by itself that the network is
    // gone.
    game->Resolve<ServiceConnectionInfo>().SetAvailability(ServiceType::Profile, false);

    Open<BankWindow>();
    AwaitWindow("NoInternetConnectionWindow");
    Picture("no_connection");
    Tap("Ok");
    EXPECT_FALSE(HasWindow("BankWindow"));

    OpenBank();
    EXPECT_TRUE(CanTap("pack1_99"));
}

TEST_F(ShopJourneyTest, AnOfferOpensAfterALevelRunsAcrossARestartAndIsBought) {
    Start({.level = 10, .seesOffers = true});
    EXPECT_FALSE(HasWindow("ConversionOfferWindow")) << "no level has been played yet";
    StartLevel();
    WinLevel();
    AwaitWindow("ConversionOfferWindow");
    Tap("Close");

    Relaunch();  // sets the clock back to before the level
    // The 40 seconds make up for the time the level took before the offer opened. If the offer
    // lasts twelve hours, 2:00:40 leaves 9:59:20 and those few seconds.
    game->Background(2 * 60 * 60 + 40);
    game->Wait(0.1);
    Picture("menu_with_offer");
    // The quotation mark belongs to the search: it makes the text begin with the 9, so 19:59 would
    // not match.
    EXPECT_THAT(game->State()["texts"].dump(), testing::HasSubstr("\"9:59:"));

    const int coins = Coins();
    Tap("OfferButton.ShowOffer");
    Buy("offer1_99");
    EXPECT_EQ(Coins(), coins + 2500);
    EXPECT_FALSE(HasWindow("ConversionOfferWindow"));
    EXPECT_FALSE(CanTap("OfferButton.ShowOffer"));
    Await([&] { return Shows(std::to_string(Coins())); }, "the coins to land");
}

TEST_F(ShopJourneyTest, AResultBringsTheStandingOfferFirstAndThenOneOfItsOwn) {
    Start({.level = 20, .seesOffers = true});
    const auto expectOffer = [&](const std::string& window) {
        // Asking is separate from the result: one win answers two requests with an offer and the
        // third with none, until the next result is fired.
        game->Resolve<OfferShower>().TriggerOffers();
        AwaitWindow(window);
        Tap("Close");
        EXPECT_THAT(game->State()["windows"].dump(), testing::Not(testing::HasSubstr("OfferWindow")))
            << "one offer at a time";
    };
    auto& results = game->Resolve<Engine::SignalBus>();

    results.Fire(LevelSaveResultSignal{.isSuccess = true});
    expectOffer("ConversionOfferWindow");
    expectOffer("NoAds1OfferWindow");
    game->Resolve<OfferShower>().TriggerOffers();
    EXPECT_FALSE(HasWindow("SmallOfferWindow")) << "the win has been answered";

    results.Fire(LevelSaveResultSignal{.isSuccess = false});
    expectOffer("BoostersOfferWindow");
}

TEST_F(ShopJourneyTest, OffersAreFilteredByLevelPayerRestAndOwnership) {
    Start({.level = 5});
    auto& shower = game->Resolve<OfferShower>();
    auto& purchases = game->Resolve<PurchaseProgressData>();
    // Filters a list that holds just this offer, so a list that is not empty means that it passed.
    const auto isEligible = [&](const char* offer) {
        return !shower.FilterUnavailable({Engine::FromJsonText<Offer>(offer)}).empty();
    };
    const char* forPayers = R"({"payFilter": {"addFilter": true, "forPayer": true}, "lastPurchaseTimeDelay": 60})";
    const char* forOthers = R"({"payFilter": {"addFilter": true, "forPayer": false}})";
    const char* noAds = R"({"offerContent": {"type": 2}})";
    const char* timed = R"({"offerContent": {"price": {"productId": "timed"}}, "duration": 10, "period": 20})";

    // The player is at level 5: the start of the range is included, and its end is not.
    EXPECT_TRUE(isEligible(R"({"userLevel": {"start": 5, "end": 6}})"));
    EXPECT_FALSE(isEligible(R"({"userLevel": {"start": 6}})"));
    EXPECT_FALSE(isEligible(R"({"userLevel": {"end": 5}})"));
    EXPECT_FALSE(isEligible(forPayers));
    EXPECT_TRUE(isEligible(forOthers));
    EXPECT_TRUE(isEligible(noAds));

    purchases.UpdateLastPurchaseTime();
    purchases.ApplyNoAds();
    // Asking for the data starts the offer's run of 10 seconds, after which it rests for 20.
    shower.GetOfferData(Engine::FromJsonText<Offer>(timed));
    // After 25 seconds the timed offer is still resting, as 10 + 20 = 30, and the last purchase is
    // less than the required 60 seconds ago.
    game->Background(25);
    EXPECT_FALSE(isEligible(timed));
    EXPECT_FALSE(isEligible(forPayers));
    EXPECT_FALSE(isEligible(forOthers));
    EXPECT_FALSE(isEligible(noAds));

    // 65 seconds in all, past both the 30 of the timed offer and the 60 after a purchase.
    game->Background(40);
    EXPECT_TRUE(isEligible(timed));
    EXPECT_TRUE(isEligible(forPayers));
}

TEST_F(ShopJourneyTest, EveryOfferShowsItsGoodsAndEveryNoticeHasAWayOut) {
    Start({.level = 20, .seesOffers = true});
    for (const Offer& offer : game->Resolve<EconomyFiles>().Offers().offers) {
        SCOPED_TRACE(offer.ProductId());
        game->Resolve<OfferShower>().ShowOffer(offer.ProductId());
        game->Wait(0.5);
        Picture("offer_" + std::string(Engine::EnumName(offer.skin)));
        EXPECT_TRUE(Shows(std::to_string(offer.offerContent.itemList.front().count)));
        EXPECT_TRUE(Shows(offer.band.text));
        // Compares both ways, so goods of another type must not carry the label either.
        EXPECT_EQ(Shows("No ads"), offer.offerContent.type == OfferType::NoAds);
        Tap("Close");
    }

    const Offer& first = game->Resolve<EconomyFiles>().Offers().offers.front();
    // 26 hours and one minute are a day and 2:01:00, and two seconds later the window shows
    // 2:00:58.
    Open<BigOfferWindow>().Setup(BankPackData::Of(first.offerContent.itemList, BundleType::offer1_99),
                                 OfferData::GenerateOfferData(std::chrono::minutes(26 * 60 + 1), {}));
    EXPECT_TRUE(game->WaitUntil([&] { return Shows("2:00:58"); }, 3)) << "whole days are dropped";
    ExpectWayOut<BigOfferWindow>("offer_big", "Close");

    ExpectWayOut<ErrorWindow>("error");
    ExpectWayOut<NoAdsAvailableWindow>("no_ads_available");
    ExpectWayOut<PurchaseCanceledWindow>("purchase_cancelled");
    ExpectWayOut<RestartRequiredWindow>("restart_required", "Close");
    ExpectWayOut<NotificationsRequestWindow>("notifications_request", "Close");
    ExpectWayOut<PurchasesRestoredWindow>("purchases_restored");
    // Closing the notice of restored purchases leaves the player in the settings.
    EXPECT_TRUE(HasWindow("SettingsWindow"));
}

}  // namespace
}  // namespace Quarn::Pellando
