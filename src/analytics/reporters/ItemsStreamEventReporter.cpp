/*
 * Turns game signals into item-flow events with one shape: item, add or spent, amount, balance and
 * price. Spending and gains are subscribed separately, and both build their events through
 * Movement. Balances are read from the value provider at the moment a signal is handled, so the
 * order of a signal and the change of the counter decides what total is sent. Store bundles are
 * split into one event per item.
 */
#include "analytics/reporters/GameReporter.h"
#include "analytics/reporters/ReportInfoWrapper.h"
#include "foundation/economy/InAppItemId.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/LevelSignals.h"
#include "meta/economy/EconomyData.h"
#include "meta/economy/PriceParser.h"
#include "meta/economy/fulfilment/PurchaseSignals.h"
#include "profile/counters/CompositeValueProvider.h"

namespace Quarn::Pellando {

/// Reports every gain and use of a helper, a life or extra time. Coins have a reporter of their own.
class ItemsStreamEventReporter : public GameReporter {
    // Sent as the total when no counter exists for the good, which keeps it apart from a real
    // balance of 0.
    static constexpr int NoTotal = -1;

    void SubscribeEvents() override {
        SubscribeSpending();
        SubscribeGains();
    }

    void SubscribeSpending() {
        On<BoosterActivatedSignal>([this](const auto& signal) { ReportHelperSpent(signal.boosterType); });
        On<AfterPreboostersApplyingSignal>([this](const auto& signal) {
            for (const GameHelper helper : {GameHelper::Magnet, GameHelper::AddTime}) {
                // A helper listed twice is still reported as one use, since only its presence is
                // tested.
                if (std::ranges::count(signal.activatedPreboosters, helper) > 0) {
                    ReportHelperSpent(helper);
                }
            }
        });

        // These two arrive before the level takes the life; at a restart it is gone already.
        On<LevelSaveResultSignal>([this](const auto& signal) {
            // With 5 lives at a loss the counter still says 5, so 4 is sent; a win sends nothing.
            if (!signal.isSuccess) {
                ReportLifeSpent(Total(ResourceType::Life) - 1);
            }
        });
        On<GoToMetaSignal>([this](const auto& signal) {
            // Leaving costs a life only while the level is being played.
            if (signal.onPlaying) {
                ReportLifeSpent(Total(ResourceType::Life) - 1);
            }
        });
        On<LevelRestartSignal>([this] { ReportLifeSpent(Total(ResourceType::Life)); });
    }

    void SubscribeGains() {
        On<GameHelperBuySignal>([this](const auto& signal) {
            Report(Movement(IdOf(signal.gameHelper), "add", signal.buyCount, Total(signal.gameHelper),
                            signal.price.amount));
        });
        On<AddExtraTimeSignal>([this](const auto& signal) {
            // Extra time is sent without a balance of its own: the amount added also serves as the
            // total, so adding 30 sends 30 for both.
            Report(Movement(InAppItemId::TIME_STR, "add", signal.amount, signal.amount, signal.price));
        });
        On<ReceiveLivesSignal>([this](const auto& signal) {
            const int price = signal.price ? signal.price->amount : 0;
            Report(Movement(InAppItemId::LIFE_STR, "add", signal.amount, Total(ResourceType::Life), price));
        });
        On<PurchasePackSignal>([this](const auto& signal) {
            ReportBundle(signal.packContent.itemList, signal.packContent.price.productId, signal.bundleId);
        });
        On<PurchaseOffersSignal>([this](const auto& signal) {
            ReportBundle(signal.offerContent.itemList, signal.offerContent.price.productId, signal.bundleId);
        });
    }

    void ReportHelperSpent(GameHelper helper) { Report(Movement(IdOf(helper), "spent", 1, Total(helper))); }
    void ReportLifeSpent(int total) { Report(Movement(InAppItemId::LIFE_STR, "spent", 1, total)); }

    void ReportBundle(const std::vector<ItemList>& items, const std::string& productId, const std::string& bundleId) {
        for (const ItemList& item : items) {
            // Coins in a bundle are left to the reporter of coins; sending them here would count
            // them twice.
            if (item.id == InAppItemId::MONEY) {
                continue;
            }
            const auto helper = InAppItemId::GameHelperIdMap.find(item.id);
            // An id outside the helper map has no counter to look up here, so its total is
            // NoTotal.
            const int total = helper == InAppItemId::GameHelperIdMap.end() ? NoTotal : Total(helper->second);
            ReportInfo info = Movement(item.id, "add", item.count, total);
            // Replaces the coin price of 0 that Movement has filled in, because a bundle is priced
            // by its store product.
            info.SetValue("price", PriceParser::ParseFromBundleId(productId));
            info.SetValue("bundle_id", bundleId);
            Report(info);
        }
    }

    static ReportInfo Movement(const auto& itemId, std::string_view action, int amount, int total, int coinPrice = 0) {
        return ReportInfoWrapper::Wrap()
            .SetValue("item_id", itemId)
            .SetValue("action", action)
            .SetValue("amount", amount)
            .SetValue("amount_total", total)
            .SetValue("price", coinPrice)
            .Unwrap();
    }

    // Gives the numeric id as text, or an empty string for a helper that is not in the map.
    static std::string IdOf(GameHelper helper) {
        const auto found = InAppItemId::GameHelperIdByType.find(helper);
        return found == InAppItemId::GameHelperIdByType.end() ? "" : std::to_string(found->second);
    }

    template <class Good>
    int Total(Good good) const {
        const auto* counter = valueProvider->TryProvideValue(good);
        return counter ? counter->Value() : NoTotal;
    }

    Engine::Injected<CompositeValueProvider> valueProvider;

    ENGINE_FIELDS(ItemsStreamEventReporter, (GameReporter));
};

ENGINE_COMPONENT(ItemsStreamEventReporter);

}  // namespace Quarn::Pellando
