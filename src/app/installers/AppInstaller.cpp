/*
 * Fills the project scope by running the groups of bindings in a fixed order, then lets the
 * components of the services template add their own. BindFoundation resolves the user interface
 * configuration, so that must be bound before this installer runs.
 */
#include "app/installers/AppInstaller.h"

#include "velto/common/AppService.h"

namespace Quarn::Pellando {

void AppInstaller::InstallBindings(Engine::Container& container) {
    BindFoundation(container);
    BindDeviceSettings(container);
    BindBoard(container);
    BindEcsDependencies(container);
    BindLevelPlay(container);
    LoadProfile(container);
    InstallServices(container);
}

void AppInstaller::InstallServices(Engine::Container& container) {
    // A new service needs no line here: a component under the template that implements IAppService
    // is found and binds itself.
    for (Velto::Common::IAppService* service : services->GetComponentsInChildren<Velto::Common::IAppService>()) {
        service->BindTo(container);
    }
}

ENGINE_COMPONENT(AppInstaller);

}  // namespace Quarn::Pellando
