/*
 * Compares the shipped lists of goods with each other and with the bundle configuration, and
 * checks that broken files yield an empty bank and a logged error. The fixture reads the lists
 * through one EconomyFiles, and its tests match product ids, whole entries and helper ids across
 * them. The price parser is tested by itself, without the fixture.
 */
#include "meta/economy/EconomyFiles.h"

#include "engine/core/Files.h"
#include "engine/scene/Resources.h"
#include "meta/economy/InAppBundleConfig.h"
#include "meta/economy/PriceParser.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <set>

namespace Quarn::Pellando {
namespace {

using namespace testing;

struct EconomyFilesTest : Test, Testing::TestEngine {
    EconomyFiles files{Service<Engine::Resources>()};
    // The references below are bound from `files`, so it has to stay declared, and thus built,
    // before them.
    const JsonBankData& bank = files.Bank();
    const JsonBankData& mini = files.Bank(EconomyFiles::BankMiniPath);
    const std::vector<Offer>& offers = files.Offers().offers;
};

TEST_F(EconomyFilesTest, EveryBundleIsSoldExactlyOnceUnderAnIdThatEndsInItsPrice) {
    std::vector<std::string> sold;
    std::ranges::transform(bank.packs, std::back_inserter(sold), &Pack::ProductId);
    std::ranges::transform(bank.items, std::back_inserter(sold), &Item::ProductId);
    std::ranges::transform(offers, std::back_inserter(sold), &Offer::ProductId);

    const auto config = Service<Engine::Resources>().Load<InAppBundleConfig>("Configs/InAppBundleConfig");
    std::set<std::string> listed;
    for (const auto& [type, name] : Engine::EnumMembers<BundleType>) {
        const std::string productId = config->GetBundle(type).value();
        listed.insert(productId);
        // Two types that share an id fail here, as the lookup can answer one of them at most; the
        // set alone would hide it.
        EXPECT_EQ(config->GetBundleType(productId), type);

        std::string price = PriceParser::ParseFromBundleId(productId);
        // A name in C++ cannot hold a dot, so "12.99" is looked for as "12_99".
        std::ranges::replace(price, '.', '_');
        // Needed beside the next check, because any name ends with an empty string.
        EXPECT_THAT(price, Not(IsEmpty()));
        EXPECT_THAT(std::string(name), EndsWith(price));
    }
    // Repeats count in this comparison: an id sold by two entries stands twice in `sold` but once
    // in the set, and fails.
    EXPECT_THAT(sold, UnorderedElementsAreArray(listed));
}

TEST_F(EconomyFilesTest, TheShortShelfShowsWhatTheFullOneGrants) {
    const auto expectAmong = [](const auto& shown, const auto& granted) {
        // With nothing shown, the loop would pass without checking a thing.
        EXPECT_FALSE(shown.empty());
        for (const auto& entry : shown) {
            const auto* twin = FindByProductId(granted, entry.ProductId());
            // ASSERT leaves the lambda, so a missing twin is not dereferenced.
            ASSERT_NE(twin, nullptr) << entry.ProductId();
            EXPECT_EQ(Engine::ToJsonText(entry), Engine::ToJsonText(*twin));
        }
    };
    expectAmong(mini.packs, bank.packs);
    expectAmong(mini.items, bank.items);
}

TEST_F(EconomyFilesTest, NoListNamesAHelperTwiceAndItemsAreCoinsOrNoAds) {
    const auto expectNoRepeat = [](const std::vector<ItemList>& goods) {
        for (const auto& [id, helper] : InAppItemId::GameHelperIdMap) {
            EXPECT_LE(std::ranges::count(goods, id, &ItemList::id), 1) << id;
        }
    };
    for (const Pack& pack : bank.packs) {
        expectNoRepeat(pack.packContent.itemList);
    }
    for (const Offer& offer : offers) {
        expectNoRepeat(offer.offerContent.itemList);
    }
    for (const Item& item : bank.items) {
        EXPECT_THAT(item.itemContent.id, AnyOf(InAppItemId::MONEY, InAppItemId::NOADS));
    }
}

TEST_F(EconomyFilesTest, AMissingOrWrongFileSellsNothingAndIsReportedOnce) {
    Engine::Files::Replace(folder.Path() / "Torn.json", R"({"items": [{}], "packs": [)");
    Engine::Files::Replace(folder.Path() / "NoSuchHelper.json",
                           R"({"items": [{}], "packs": [{"packContent": {"itemList": [{"id": 300004}]}}]})");
    // "Missing" is asked for twice, yet three errors are expected for the four requests.
    for (const char* path : {"Missing", "Torn", "NoSuchHelper", "Missing"}) {
        EXPECT_THAT(files.Bank(path).items, IsEmpty()) << path;
    }
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Missing"), HasSubstr("Torn"), HasSubstr("300004")));
}

TEST(PriceParserTest, TakesOnlyADecimalNumberAtTheEnd) {
    // "v2.1.99" gives "1.99": one dot with digits on both sides, taken from the end.
    const std::map<std::string, std::string> prices = {
        {"pack_12.99", "12.99"}, {"v2.1.99", "1.99"}, {"4.5", "4.5"}, {"pack.99", ""},
        {"pack_1.", ""},         {"1.99x", ""},       {"199", ""},    {"", ""}};
    for (const auto& [productId, price] : prices) {
        EXPECT_EQ(PriceParser::ParseFromBundleId(productId), price) << productId;
    }
}

}  // namespace
}  // namespace Quarn::Pellando
