/*
 * Sets up purchasing for the project. The model and the system are existing components, bound by
 * reference under their interfaces, while the service, the economy files and the offer shower's
 * factory are built by the container.
 */
#include "engine/scene/Installer.h"
#include "engine/scene/Resources.h"
#include "meta/economy/EconomyFiles.h"
#include "meta/economy/fulfilment/DorvIapModel.h"
#include "meta/offers/OfferShower.h"
#include "velto/purchasing/IapService.h"
#include "velto/purchasing/IapSystem.h"

namespace Quarn::Pellando {

/// Binds the purchase system, the files that say what is sold, and the factory of the offer shower.
class IapInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        using namespace Velto::Purchasing;
        container.Bind<IapService>().As<IIapService>();
        container.BindReference<IIapModel>(*iapModel);
        container.BindReference<IIapSystem>(*iapSystem);
        // Passed through std::ref so that EconomyFiles is handed the shared Resources and not a
        // copy.
        container.Bind<EconomyFiles>(std::ref(container.Resolve<Engine::Resources>()));
        container.Bind<OfferShower::Factory>();
    }

private:
    // Both handles are dereferenced during installation, so they must be set on the component
    // beforehand.
    Engine::Handle<DorvIapModel> iapModel;
    Engine::Handle<Velto::Purchasing::IapSystem> iapSystem;

    ENGINE_FIELDS(IapInstaller, (Engine::Installer), iapModel, iapSystem);
};

ENGINE_COMPONENT(IapInstaller);

}  // namespace Quarn::Pellando
