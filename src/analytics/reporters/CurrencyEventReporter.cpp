/*
 * Turns each coin-change signal into one analytics event that gives the direction, the size of the
 * change and the new balance. Where the signal names a store product, the price and currency are
 * derived from its id; the place comes from whether the player is in the menu.
 */
#include "analytics/reporters/GameReporter.h"
#include "foundation/economy/InAppItemId.h"
#include "foundation/signals/EconomySignals.h"
#include "level/loop/MenuChecker.h"
#include "meta/economy/PriceParser.h"
#include "velto/purchasing/IIapModel.h"

namespace Quarn::Pellando {

/// Reports every change of the player's coins.
class CurrencyEventReporter : public GameReporter {
    void SubscribeEvents() override {
        On<CurrencyActivitySignal>([this](const CurrencyActivitySignal& change) {
            const std::string price = PriceParser::ParseFromBundleId(change.productId);

            ReportInfo info;
            info.SetValue("action", change.from < change.to ? "add" : "spent");
            info.SetValue("item_id", InAppItemId::MONEY_STR);
            // Direction is in the action, so the amount is unsigned: 100 to 80 gives spent, 20 and
            // a total of 80. Widening comes first, so the subtraction runs in 64 bits.
            info.SetValue("amount", std::abs(std::int64_t{change.to} - change.from));
            info.SetValue("amount_total", change.to);
            info.SetValue("place", menuChecker->InMenu() ? "other" : "level");
            info.SetValue("price", price.empty() ? "0" : price);
            info.SetValue("currency", change.productId.empty() ? "0" : iapModel->GetIsoCode(change.productId));
            info.SetValue("trigger", change.key == "ad" ? "watch_coins_rew" : "");
            Report(info);
        });
    }

    Engine::Injected<MenuChecker> menuChecker;
    Engine::Injected<Velto::Purchasing::IIapModel> iapModel;

    ENGINE_FIELDS(CurrencyEventReporter, (GameReporter));
};

ENGINE_COMPONENT(CurrencyEventReporter);

}  // namespace Quarn::Pellando
