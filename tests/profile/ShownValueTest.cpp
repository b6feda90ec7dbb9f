/*
 * Tests the coins shown to the player, which may lag behind those owned. The lag is a counter of
 * its own: ShownCoins moves the lag, while the owned balance stays at 100 throughout.
 */
#include "engine/core/JsonMapping.h"
#include "engine/inject/Container.h"
#include "profile/counters/CompositeValueProvider.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/ValueAdapters.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

struct ShownValueTest : testing::Test {
    ShownValueTest() {
        scope.BindInstance(std::make_shared<CurrencyProgressData>(
            Engine::FromJsonText<CurrencyProgressData>(R"({"currencies": {"Soft": {"value": 100}}})")));
        // One provider stands behind all three interfaces, though the progress bound here holds
        // only currencies.
        scope.Bind<CompositeValueProvider>()
            .As<ICounterProvider<CurrencyType>, ICounterProvider<ResourceType>, ICounterProvider<GameHelper>>();
        scope.Bind<CounterLag>();
        scope.Bind<ShownCoins>();
    }

    int Owned() { return scope.Resolve<CurrencyProgressData>().Currencies().at(CurrencyType::Soft).Value(); }
    // With 100 owned, subtracting 60 leaves a lag of 60 and shows 40.
    int Shown() { return Owned() - scope.Resolve<CounterLag>().coins.Value(); }

    Engine::Container scope;
};

TEST_F(ShownValueTest, TheShownCoinsGiveWayOnlyAsFarAsTheyGoAndTheCounterStaysWhole) {
    ShownCoins& coins = scope.Resolve<ShownCoins>();
    int changes = 0;
    // Counts changes of the lag, which tells a refusal from a change that was made and undone.
    const auto listening = scope.Resolve<CounterLag>().coins.AddListener([&](int, int) { ++changes; });

    EXPECT_FALSE(coins.Subtract(101));
    EXPECT_EQ(Shown(), 100);
    EXPECT_EQ(changes, 0) << "a refusal changes nothing";

    EXPECT_TRUE(coins.Subtract(0));
    EXPECT_TRUE(coins.Subtract(60));
    EXPECT_EQ(Shown(), 40);
    EXPECT_FALSE(coins.Subtract(41));
    EXPECT_TRUE(coins.Subtract(40));
    EXPECT_EQ(Shown(), 0);

    coins.Add(30);
    EXPECT_EQ(Shown(), 30);
    // The lag is 70 here, so adding 500 can only bring it down to 0.
    coins.Add(500);
    EXPECT_EQ(Shown(), 100) << "never above what is owned";
    EXPECT_EQ(Owned(), 100);
}

}  // namespace
}  // namespace Quarn::Pellando
