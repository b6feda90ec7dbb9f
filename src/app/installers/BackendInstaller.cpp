/*
 * Connects the game to its backend: request layers first, then the backend configuration, the
 * services that send requests, the connection watch and the remote configuration. The
 * configuration asset is loaded and then completed in place with values known only at run time.
 * Services are bound under the IRequester interfaces they answer, so a caller names the response
 * and the arguments it wants instead of a service.
 */
#include "app/GameOptions.h"
#include "app/installers/BindConfig.h"
#include "app/loading/PellandoAggregateConfigStorage.h"
#include "device/connection/ConnectionChecker.h"
#include "engine/host/Device.h"
#include "engine/scene/Installer.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/configs/UpdateAvailabilityReactor.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "sandbox/backend/Backend.h"
#include "velto/backend/abtest/AbTestService.h"
#include "velto/backend/configs/ConfigService.h"
#include "velto/backend/leaderboard/LeaderboardService.h"
#include "velto/backend/lookups/GeoService.h"
#include "velto/backend/lookups/TimeService.h"
#include "velto/backend/profile/ProfileService.h"
#include "velto/backend/promo/CrossPromoData.h"
#include "velto/backend/promo/CrossPromoService.h"
#include "velto/backend/promo/EventService.h"
#include "velto/http/RequestLayers.h"

namespace Quarn::Pellando {

using namespace Velto::Backend;

/// Binds the request layers, the backend's services, the watch on the connection and the remote configuration.
class BackendInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        // Three different classes share the name RequestLayer, so each is written with its
        // namespace.
        container.Bind<Velto::Backend::RequestLayer>();
        container.Bind<Velto::Purchasing::RequestLayer>();
        container.Bind<Velto::Analytics::RequestLayer>();

        BindConfig<BackendConfig>(container);
        // Changes the bound object itself, before the services below are bound, so that whoever
        // resolves BackendConfig later sees the final addresses.
        Complete(container.Resolve<BackendConfig>());

        // One service answers four kinds of request: registering, logging in, committing and the
        // session. Each pair of response and arguments is a separate interface.
        container.Bind<ProfileService>()
            .As<IRequester<RegisterData, RegisterArgs>, IRequester<LoginResponse, std::vector<VendorToken>>,
                IRequester<CommitResponse, CommitArgs>, IRequester<std::string, SessionArgs>>();
        container.Bind<LeaderboardService>().As<IRequester<LeaderboardData, LeaderboardArgs>>();
        container.Bind<TimeService>().As<IRequester<std::int64_t>>();
        container.Bind<EventService>().As<IRequester<std::vector<GameEventData>>>();
        container.Bind<CrossPromoService>().As<IRequester<CrossPromoService::Referrals, CrossPromoArgs>>();
        container.Bind<AbTestService>().As<IRequester<std::optional<AbTestData>, AbTestArgs>>();
        container.Bind<GeoService>().As<IRequester<std::optional<GeoData>>>();
        container.Bind<ConfigService>().As<IRequester<std::string, RequestConfigArgs>>();
        container.Bind<CrossPromoAvailableData>();

        container.Bind<ServiceConnectionInfo>();
        container.Bind<ConnectionChecker>();

        container.Bind<PellandoConfigSrcTypeConverter>().As<ConfigSrcJsonTypeConverter>();
        container.Bind<ConfigsRepository>();
        container.Bind<PellandoAggregateConfigStorage>().As<AggregateConfigStorage>();
        container.Bind<UpdateAvailabilityReactor>();
    }

private:
    /// The command line holds over the asset, and the sandbox starts only when neither names a backend.
    void Complete(BackendConfig& config) {
        config.appVersion = options->runtime.version;
        config.deviceId = device->uniqueId;
        config.startProgressFile = options->startProgressFile;
        // With --backend given, both URLs follow it, even if the asset has its own. With no option
        // and a prodUrl in the asset, both stay as the asset has them. With neither, the sandbox
        // supplies the address.
        if (!options->backendUrl.empty() || config.prodUrl.empty()) {
            config.prodUrl = options->backendUrl.empty() ? sandbox->Url() : options->backendUrl;
            // The geo address is always rebuilt along with prodUrl, so the two cannot point at
            // different backends after an override.
            config.geoUrl = config.prodUrl + "/geo/v1";
        }
    }

    Engine::Injected<GameOptions> options;
    Engine::Injected<Engine::Device> device;
    // Injected late because it is used only when no backend is named; in the other cases it is
    // left untouched.
    Engine::InjectedLate<Sandbox::Backend> sandbox;

    ENGINE_FIELDS(BackendInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(BackendInstaller);

}  // namespace Quarn::Pellando
