/*
 * Covers three holders of a value: one that tells listeners of each set, one that works its value
 * out once, and one that starts from asset data. They differ in when they store: the property
 * calls its listeners first and stores afterwards, while the fly value stores first. The tests
 * keep a subscription in a variable for as long as its listener is meant to hear.
 */
#include "engine/core/TypeRegistry.h"
#include "velto/common/values/CachedValue.h"
#include "velto/common/values/FlyValue.h"
#include "velto/common/values/ObservableProperty.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace Velto::Common {
namespace {

using testing::ElementsAre;

TEST(ObservablePropertyTest, ListenersHearEverySetAndStillReadTheOldValue) {
    ObservablePropertyInt property(1);
    std::vector<std::array<int, 3>> heard;
    const auto listener = property.AddListener([&](int from, int to) {
        heard.push_back({from, to, property.Value()});
    });

    property.SetValue(2);
    property.SetValue(2);

    // The third number is what the property returned inside the listener, still 1 during the
    // change from 1 to 2. Setting 2 again is announced as well.
    EXPECT_THAT(heard, ElementsAre(ElementsAre(1, 2, 1), ElementsAre(2, 2, 2)));
}

TEST(ObservablePropertyTest, ANotificationRunsOverTheListenersItBeganWith) {
    ObservablePropertyInt property;
    std::string calls;
    Engine::Subscription removed;
    Engine::Subscription added;
    const auto first = property.AddListener([&] {
        // The swap happens on the first notification only, as the subscription is set from then
        // on.
        if (!added) {
            property.RemoveListener(removed);
            added = property.AddListener([&] { calls += "added "; });
        }
    });
    removed = property.AddListener([&] { calls += "removed "; });

    property.SetValue(1);
    property.SetValue(2);

    // The first set still reaches the removed listener and not yet the added one; the second set
    // does the reverse.
    EXPECT_EQ(calls, "removed added ");
}

TEST(ObservablePropertyTest, ListenersAddedAndRemovedOnSeveralThreadsAtOnceAreAllKeptOrAllGone) {
    ObservablePropertyInt property;
    std::atomic<int> heard = 0;
    constexpr int threadCount = 4;
    constexpr int perThread = 500;
    // One list per thread, sized before the threads start, so no list is shared and the references
    // to them stay valid.
    std::vector<std::vector<Engine::Subscription>> kept(threadCount);
    std::vector<std::thread> threads;
    for (auto& subscriptions : kept) {
        threads.emplace_back([&] {
            for (int i = 0; i < perThread; ++i) {
                subscriptions.push_back(property.AddListener([&] { ++heard; }));
                // One such listener left behind would push the total far past the expected 4 * 500
                // = 2000, while a lost one would leave it short.
                Engine::Subscription dropped = property.AddListener([&] { heard += 1000000; });
                property.RemoveListener(dropped);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    property.SetValue(1);
    EXPECT_EQ(heard, threadCount * perThread);
}

TEST(ObservablePropertyTest, AListenerThatThrowsKeepsTheOldValue) {
    ObservablePropertyInt property(1);
    const auto listener = property.AddListener([] { throw std::runtime_error("no"); });

    EXPECT_THROW(property.SetValue(2), std::runtime_error);
    // The throw comes before the value is stored, so the 2 is never kept.
    EXPECT_EQ(property.Value(), 1);
}

TEST(ObservablePropertyTest, ReadingJsonTellsNobodyAndWritingGivesTheOneKey) {
    ObservablePropertyInt property;
    const auto listener = property.AddListener([] { ADD_FAILURE(); });

    Engine::ReadJsonText(R"({"value": 7})", property);

    EXPECT_EQ(Engine::ToJsonText(property), R"({"value":7})");
    EXPECT_EQ(property.ToString() + ObservablePropertyBool(true).ToString(), "7True");
}

TEST(CachedValueTest, IsWorkedOutOnce) {
    struct Counting : CachedValue<int> {
        // Returns its own call count, so a second calculation would show up as 2.
        int CalculateValue() override { return ++calls; }
        int calls = 0;
    } cached;

    cached.Value();

    EXPECT_EQ(cached.Value(), 1);
}

TEST(FlyValueTest, StartsFromTheAssetAndStoresBeforeItNotifies) {
    auto fly = Engine::FromJsonText<FlyInt>(R"({"startValue": 4})");
    EXPECT_EQ(fly.CurrentValue(), 4);
    int seen = 0;
    // Reads the holder rather than the event's argument; a notification sent before the store
    // would see 4.
    const auto listener = fly.OnValueChanged.Subscribe([&] { seen = fly.CurrentValue(); });

    fly.SetCurrentValue(9);

    EXPECT_EQ(seen, 9);
}

}  // namespace
}  // namespace Velto::Common
