#pragma once

#include "engine/canvas/Text.h"
#include "meta/economy/InAppBundleConfig.h"

namespace Velto::Purchasing {
class IIapModel;
class IIapSystem;
}  // namespace Velto::Purchasing

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

/// On the button that buys a bundle: shows the store's price, or a spinner if the store has not told it.
class StorePrice : public Engine::Component {
public:
    /// False for a bundle without a product.
    bool InitializeProduct(BundleType bundleType);
    /// While the bundle's last purchase is still under way, the store would refuse another: its notice comes back.
    void Buy() const;

private:
    Engine::Injected<InAppBundleConfig> config;
    Engine::Injected<Velto::Purchasing::IIapModel> iapModel;
    Engine::Injected<Velto::Purchasing::IIapSystem> iapSystem;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Handle<Engine::Text> price;
    Engine::Handle<Engine::Object> priceUpdatingIndicator;
    std::string bundle;
    Engine::RunningRoutine spin;

    ENGINE_FIELDS(StorePrice, (Engine::Component), price, priceUpdatingIndicator);
};

}  // namespace Quarn::Pellando
