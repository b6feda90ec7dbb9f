#include "app/installers/BindConfig.h"
#include "engine/scene/Installer.h"
#include "meta/locations/Location.h"
#include "ui/views/StarViewSortConfig.h"
#include "ui/windows/locations/LocationStateMachine.h"
#include "ui/windows/locations/TaskItem.h"

namespace Quarn::Pellando {

/// Binds what it takes to show a location and to build in it.
class LocationsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        BindConfig<LocationItemAfterBuildDelayConfig>(container);
        BindConfig<StarViewSortConfig>(container);
        container.Bind<Location::Factory>();
        container.Bind<LocationStateMachine::Factory>();
        container.Bind<ExtendedTaskItemFactory>();
    }

    ENGINE_FIELDS(LocationsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(LocationsInstaller);

}  // namespace Quarn::Pellando
