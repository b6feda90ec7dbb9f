#pragma once

#include "engine/scene/Component.h"

namespace Quarn::Pellando {

/// Ends the short shelf, and leads on to the full one.
class MoreOffersButton : public Engine::Component {
public:
    void SetupButton(std::function<void()> action) { call = std::move(action); }
    /// Does nothing until the window has set the button up.
    void ShowMoreOffers() {
        if (call) {
            call();
        }
    }

private:
    std::function<void()> call;

    ENGINE_FIELDS(MoreOffersButton, (Engine::Component), ShowMoreOffers);
};

}  // namespace Quarn::Pellando
