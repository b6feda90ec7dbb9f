#include "engine/scene/Installer.h"
#include "meta/economy/InAppBundleConfig.h"
#include "velto/purchasing/IIapSystem.h"

namespace Quarn::Pellando {

/// Gives a scene that sells things its catalogue, and connects to the store if the loading has not done so.
class InAppInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        if (!iapSystem->IsInitialized()) {
            iapSystem->Initialize(config->GetAllConsumables(), {});
        }
        container.BindReference(*config);
    }

private:
    Engine::Injected<InAppBundleConfig> config;
    Engine::Injected<Velto::Purchasing::IIapSystem> iapSystem;

    ENGINE_FIELDS(InAppInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(InAppInstaller);

}  // namespace Quarn::Pellando
