/*
 * Sends an event for each state change and each failure the store system announces. Both go
 * through ReportStatus, which looks the product up in the offers first and then in the bank to
 * tell what kind of purchase it is.
 */
#include "analytics/reporters/GameReporter.h"
#include "meta/economy/EconomyFiles.h"
#include "meta/economy/PriceParser.h"
#include "velto/purchasing/IIapSystem.h"

namespace Quarn::Pellando {

/// Reports every step of a store purchase, and the reason when one fails.
class PurchaseEventReporter : public GameReporter {
    void SubscribeEvents() override {
        // The status type is left open, so one handler serves both events; a failure's reason is
        // sent by name in the same status field.
        const auto report = [this](const Velto::Purchasing::PurchaseData& purchase, auto status) {
            ReportStatus(purchase.productId, Engine::EnumName(status));
        };
        Keep(iapSystem->OnStateChanged.Subscribe(report));
        Keep(iapSystem->OnPurchaseFailed.Subscribe(report));
    }

    void ReportStatus(const std::string& productId, std::string_view status) {
        // Null when no offer sells the product; the id is then sent as 0 and the bank decides the
        // type.
        const Offer* offer = FindByProductId(economyFiles->Offers().offers, productId);

        ReportInfo info;
        info.SetValue("offer_id", offer ? offer->uid : 0);
        info.SetValue("purchase_type", offer ? "LTO" : TypeInBank(productId));
        info.SetValue("bundle_id", productId);
        info.SetValue("status", status);
        info.SetValue("price", PriceParser::ParseFromBundleId(productId));
        if (offer) {
            info.SetValue("purchase_class", Engine::EnumName(offer->skin));
        }
        Report(info);
    }

    std::string_view TypeInBank(const std::string& productId) {
        const JsonBankData& bank = economyFiles->Bank();
        // Packs are tried first, so a product listed in both is a pack; one found in neither gets
        // an empty type.
        if (FindByProductId(bank.packs, productId)) {
            return "pack";
        }
        return FindByProductId(bank.items, productId) ? "inapp" : "";
    }

    Engine::Injected<Velto::Purchasing::IIapSystem> iapSystem;
    Engine::Injected<EconomyFiles> economyFiles;

    ENGINE_FIELDS(PurchaseEventReporter, (GameReporter));
};

ENGINE_COMPONENT(PurchaseEventReporter);

}  // namespace Quarn::Pellando
