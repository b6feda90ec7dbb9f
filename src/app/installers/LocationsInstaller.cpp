/*
 * Fills the container in two groups, one for locations and one for the leaderboard. Config types
 * go through the BindConfig helper, and services are bound as themselves. Location,
 * LocationStateMachine and Cell are bound only through their factories, so users of this container
 * create them on demand.
 */
#include "app/installers/BindConfig.h"
#include "engine/scene/Installer.h"
#include "meta/leaderboard/Cell.h"
#include "meta/leaderboard/LeaderboardConfig.h"
#include "meta/leaderboard/LeaderboardContainer.h"
#include "meta/locations/Location.h"
#include "ui/views/StarViewSortConfig.h"
#include "ui/windows/locations/LocationStateMachine.h"
#include "ui/windows/locations/TaskItem.h"
#include "ui/windows/rewards/GetRewardsWindow.h"

namespace Quarn::Pellando {

/// Binds what it takes to show a location and to build in it, and the leaderboard beside it.
class LocationsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        BindConfig<LocationItemAfterBuildDelayConfig>(container);
        BindConfig<StarViewSortConfig>(container);
        BindConfig<GotLocationRewardsDelayConfig>(container);
        // Injecting a Location directly would find no binding from this installer; a class that
        // needs one takes the factory and calls it.
        container.Bind<Location::Factory>();
        container.Bind<LocationStateMachine::Factory>();
        container.Bind<ExtendedTaskItemFactory>();

        BindConfig<LeaderboardConfig>(container);
        container.Bind<LeaderboardContainer>();
        container.Bind<Switcher>();
        container.Bind<Cell::Factory>();
    }

    ENGINE_FIELDS(LocationsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(LocationsInstaller);

}  // namespace Quarn::Pellando
