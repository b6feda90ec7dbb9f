/*
 * Two components for trying purchases by hand. IapTester calls the purchase system and model on
 * its own object one step at a time, with the product id and purchase data from its fields.
 * InAppTestButton looks up its bundle's id and price at Start, then sends clicks to the store as
 * long as the profile service is available.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Log.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "meta/economy/InAppBundleConfig.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"
#include "velto/purchasing/IapModel.h"
#include "velto/purchasing/IapSystem.h"

namespace Quarn::Pellando {

class NoInternetConnectionWindow;

using namespace Velto::Purchasing;

/// Takes the steps of a purchase by hand. It goes on the object of the purchase system.
/// No template places it; it is added by hand while testing purchases.
class IapTester : public Engine::Component {
    void Init() {
        RequireComponent<IapSystem>().Initialize({testProductId}, {});
        Engine::Log::Warning("[Iap] - Remember, on PC or Mac we cannot initialize it properly, only register items");
    }

    void Buy() { RequireComponent<IapSystem>().Buy(testProductId); }
    // Verify and Consume both work on `purchase` as the field holds it. Buy does not fill it in,
    // so it has to be set beforehand.
    void Verify() { RequireComponent<IapModel>().VerifyPurchase(purchase).Done(); }
    void Consume() { RequireComponent<IapModel>().ConsumePurchase(purchase).Done(); }

    std::string testProductId;
    PurchaseData purchase;

    ENGINE_FIELDS(IapTester, (Engine::Component), testProductId, purchase, Init, Buy, Verify, Consume);
};

ENGINE_COMPONENT(IapTester);

/// Makes the button beside it buy one bundle, without any shop around it.
class InAppTestButton : public Engine::Component {
    // The subscription is tied to the enabled state, so it is made anew each time the button is
    // enabled.
    void OnEnable() override {
        KeepWhileEnabled(RequireComponent<Engine::Button>().Clicked.Subscribe(this, &InAppTestButton::TryPurchase));
    }

    void Start() override {
        Engine::Log::Info("InAppTestButton : InitializeProduct");
        // A bundle without a product leaves the text as it was.
        if (const auto productId = config->GetBundle(bundleType)) {
            bundle = *productId;
            // Rounds to two decimals: 4.9900002 becomes 499 after scaling and rounding, then 4.99.
            std::string price = fmt::format("{}", std::round(iapModel->GetProductPrice(bundle) * 100) / 100);
            // Drops the leading zeros, so 0.99 is shown as .99 before the currency code.
            price.erase(0, price.find_first_not_of('0'));
            priceText->SetText(price + " " + iapModel->GetIsoCode(bundle));
        }
    }

    void TryPurchase() {
        // Asked at every click and not once at Start, so the button follows a connection that
        // comes and goes.
        if (serviceConnectionInfo->GetAvailability(ServiceType::Profile)) {
            Engine::Log::Info("InAppTestButton : Buy");
            iapSystem->Buy(bundle);
        } else {
            windowShower->Show(Velto::GUI::WindowType<NoInternetConnectionWindow>, Velto::GUI::WindowLayer::Foreground);
        }
    }

    Engine::Injected<IIapModel> iapModel;
    Engine::Injected<IIapSystem> iapSystem;
    Engine::Injected<InAppBundleConfig> config;
    Engine::Injected<ServiceConnectionInfo> serviceConnectionInfo;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    BundleType bundleType = {};
    Engine::Handle<Engine::Text> priceText;
    std::string bundle;

    ENGINE_FIELDS(InAppTestButton, (Engine::Component), bundleType, priceText);
};

ENGINE_COMPONENT(InAppTestButton);

}  // namespace Quarn::Pellando
