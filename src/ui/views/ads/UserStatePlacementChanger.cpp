#include "profile/state/UserStateTracker.h"
#include "ui/views/ads/AdComponents.h"

namespace Quarn::Pellando {

/// Gives an ad button the placement that goes with where the player is. List it before whatever reads the placement.
class UserStatePlacementChanger : public Engine::Component {
    void OnEnable() override {
        const auto found = userStateAdPlacements.find(userStateTracker->CurrentState());
        if (found != userStateAdPlacements.end()) {
            adComponent->SetPlacement(found->second);
        }
    }

    Engine::Injected<UserStateTracker> userStateTracker;
    Engine::Handle<AdComponent> adComponent;
    std::map<UserState, AdPlacement> userStateAdPlacements;

    ENGINE_FIELDS(UserStatePlacementChanger, (Engine::Component), adComponent, userStateAdPlacements);
};

ENGINE_COMPONENT(UserStatePlacementChanger);

}  // namespace Quarn::Pellando
