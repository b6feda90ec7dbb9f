#pragma once

#include "engine/canvas/Image.h"
#include "meta/offers/OfferTimer.h"

namespace Quarn::Pellando {

class OfferShower;

/// A running offer on the menu: counts down to its end, and opens it again.
class OfferButton : public Engine::Component {
public:
    void Setup(std::string productId) { bundle = std::move(productId); }
    const std::string& Bundle() const { return bundle; }
    void SetupTimer(Engine::UtcTime endTime) { offerTimer->StartTimer(endTime); }
    void SetupIcon(std::string sprite) { iconImage->SetSprite(std::move(sprite)); }
    void ShowOffer();

private:
    void Start() override;

    Engine::Injected<OfferShower> offerShower;
    Engine::Handle<OfferTimer> offerTimer;
    Engine::Handle<Engine::Image> iconImage;
    std::string bundle;

    ENGINE_FIELDS(OfferButton, (Engine::Component), offerTimer, iconImage, ShowOffer);
};

}  // namespace Quarn::Pellando
