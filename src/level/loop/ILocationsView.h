#pragma once

namespace Quarn::Pellando {

/// The scene behind the menu, which holds the player's location.
class ILocationsView {
public:
    virtual ~ILocationsView() = default;
    virtual void LoadCurrentLocation() = 0;
};

}  // namespace Quarn::Pellando
