#include "analytics/reporters/GameReporter.h"
#include "foundation/signals/EconomySignals.h"

namespace Quarn::Pellando {

namespace {

/// The analysts know two of the offers by a class of their own.
std::string_view GetOfferClass(const OfferEventReporterSignal& offer) {
    if (offer.offerId == "3") {
        return "conversion";
    }
    return offer.offerId == "4" ? "mix" : std::string_view(offer.type);
}

}  // namespace

/// Reports every offer that is shown.
class OfferEventReporter : public GameReporter {
    void SubscribeEvents() override {
        On<OfferEventReporterSignal>([this](const OfferEventReporterSignal& offer) {
            ReportInfo info;
            info.SetValue("offer_id", offer.offerId);
            info.SetValue("offer_type", "LTO");
            info.SetValue("offer_class", GetOfferClass(offer));
            info.SetValue("bundle_id", offer.bundleId);
            info.SetValue("price", offer.price);
            Report(info);
        });
    }

    ENGINE_FIELDS(OfferEventReporter, (GameReporter));
};

ENGINE_COMPONENT(OfferEventReporter);

}  // namespace Quarn::Pellando
