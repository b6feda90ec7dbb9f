/*
 * Starts three outside services in turn, without waiting for any of them to report back. The
 * analytics adapter is created in the project's scope and given an address if it needs one. The
 * social service is activated from its own callback, once it says that it is initialised. The
 * attribution service is given the player's id, so the user data must already hold the right
 * profile when this stage runs.
 */
#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/services/IAttribution.h"
#include "engine/services/ISocial.h"
#include "profile/commit/UserServerProfileData.h"
#include "velto/analytics/collector/LumetsApiAdapter.h"
#include "velto/backend/BackendConfig.h"
#include "velto/common/loading/LoadingStage.h"

namespace Quarn::Pellando {

/// Starts the analytics, and the social and attribution services.
class SdkLoadingStage : public Velto::Common::LoadingStage {
public:
    Engine::Routine Load() override {
        InitializeAnalytics();
        InitializeSocial();
        InitializeAttribution();
        return {};
    }

private:
    void InitializeAnalytics() const {
        // From the project's scope: this scene's ends with the loading.
        auto& adapter = analyticsPrefab.Instantiate<Velto::Analytics::LumetsApiAdapter>(scenes->Project().Scope());

        // The command line holds over the template, and without either the events go where the backend is.
        if (!options->backendUrl.empty() || adapter.Url().empty()) {
            adapter.SetUrl(backendConfig->Url() + "/collect");
        }
    }

    void InitializeSocial() const {
        // The callback captures the service and not the stage, so it does not depend on this stage
        // still existing when the answer comes. A failure is only logged and does not stop the
        // loading.
        social->Initialize([&service = *social] {
            if (service.IsInitialized()) {
                service.ActivateApp();
            } else {
                Engine::Log::Warning("The social service failed to initialise");
            }
        });
    }

    void InitializeAttribution() const {
        attribution->SetDebugMode(false);
        attribution->Initialize(attributionDeveloperKey, storeAppId);
        // The id is read once, here, and handed over before Start, so that the service knows the
        // player from its start. A later change of the id is not passed on by this stage.
        attribution->SetCustomerUserId(userServerProfileData->UserID());
        attribution->Start();
    }

    Engine::Injected<GameOptions> options;
    Engine::Injected<Engine::Scenes> scenes;
    Engine::Injected<Velto::Backend::BackendConfig> backendConfig;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<Engine::ISocial> social;
    Engine::Injected<Engine::IAttribution> attribution;
    Engine::Template analyticsPrefab;
    std::string attributionDeveloperKey;
    std::string storeAppId;

    ENGINE_FIELDS(SdkLoadingStage, (), analyticsPrefab, attributionDeveloperKey, storeAppId);
};

ENGINE_REGISTER(Velto::Common::LoadingStage, SdkLoadingStage);

}  // namespace Quarn::Pellando
