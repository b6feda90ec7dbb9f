#include "app/installers/AppBindings.h"
#include "engine/scene/Installer.h"
#include "velto/common/AppService.h"
#include "velto/common/documents/Profile.h"

namespace Quarn::Pellando {

/// Binds the services that last the whole run.
class AppInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        for (Velto::Common::IAppService* service : services->GetComponentsInChildren<Velto::Common::IAppService>()) {
            service->BindTo(container);
        }
        AppBindings::BindFoundation(container);
        AppBindings::BindDeviceSettings(container);
        AppBindings::BindBoard(container);
        AppBindings::BindLevelPlay(container);
        AppBindings::BindProfile(container, scrambleKey);
    }

private:
    Engine::Handle<Engine::Object> services;  // the project's copy of the services template
    std::string scrambleKey{Velto::Common::Profile::DefaultScrambleKey};

    ENGINE_FIELDS(AppInstaller, (Engine::Installer), services, scrambleKey);
};

ENGINE_COMPONENT(AppInstaller);

}  // namespace Quarn::Pellando
