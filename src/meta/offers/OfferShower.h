#pragma once

#include "engine/inject/Factory.h"
#include "meta/economy/EconomyData.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class EconomyFiles;
class FirstLevelResultStorage;
class InAppBundleConfig;
class LevelProgressData;
class OfferButton;
class OfferSkinConfig;
class OffersButtonIconConfig;
class PurchaseProgressData;
class UserProfileDataSaver;
struct OfferData;

/// Decides which offer the player is shown, and when. Once shown, an offer runs for its duration, rests for its
/// period, and may then be shown again.
class OfferShower {
public:
    using Factory = Engine::Factory<OfferShower>;

    /// Back in the menu after a level: shows at most one offer.
    void TriggerOffers();
    /// Whether or not the player is eligible.
    void ShowOffer(const std::string& productId);
    /// False if the button's product is no offer. Removes the button of an offer that the player has outgrown.
    bool SetupOfferButton(OfferButton& button);
    /// The offer's current run; a new one is started and stored if there is none.
    OfferData GetOfferData(const Offer& offer);
    std::vector<Offer> FilterUnavailable(std::vector<Offer> offers) const;

private:
    bool ShowFirstWith(bool Triggers::*trigger, std::string_view name, std::string_view title);
    bool IsEligible(const Offer& offer) const;
    bool StillSuitsPlayer(const Offer& offer) const;
    void FireAnalyticsData(const Offer& offer) const;

    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<EconomyFiles> economyFiles;
    Engine::Injected<InAppBundleConfig> inAppBundleConfig;
    Engine::Injected<FirstLevelResultStorage> levelResultStorage;
    Engine::Injected<PurchaseProgressData> purchaseProgressData;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<UserProfileDataSaver> dataSaver;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<OfferSkinConfig> offerSkinConfig;
    Engine::Injected<OffersButtonIconConfig> offersButtonIconConfig;
};

}  // namespace Quarn::Pellando
