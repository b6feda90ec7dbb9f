#pragma once

#include <functional>

namespace Quarn::Pellando {

/// The offer of lives shown when the player has none left.
class ILivesOfferWindow {
public:
    virtual ~ILivesOfferWindow() = default;
    virtual void Init(bool showBuyOption, bool useNoMoreLivesTitle, std::function<void()> onBoughtLives) = 0;
};

}  // namespace Quarn::Pellando
