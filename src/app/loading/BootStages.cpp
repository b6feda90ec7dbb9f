/*
 * Takes the program from its start to the next scene in small stages, each registered as a
 * LoadingStage. StartBootStage and EndBootStage share the LoadingRecorder: one starts it and the
 * other ends it, so the recording spans the stages run between them. The order in which stages run
 * comes from the loading scene's list, not from their order here.
 */
#include "app/loading/UnhandledRejectionLogger.h"
#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/services/IPlatformServices.h"
#include "foundation/loading/LoadingRecorder.h"
#include "foundation/scenes/SceneManagementConfig.h"
#include "level/presentation/quality/PerformanceLevelMeter.h"
#include "profile/local/AgreementLocalData.h"
#include "velto/backend/BackendConfig.h"
#include "velto/common/loading/LoadingStage.h"
#include "velto/http/RequestLayers.h"

namespace Quarn::Pellando {

using Velto::Common::LoadingStage;

/// Prepares the engine and the request layer; it comes before any request.
class StartBootStage : public LoadingStage {
public:
    Engine::Routine Load() override {
        // The recorder starts first, so that the rest of this stage falls within the recording.
        loadingRecorder->Start();
        // The flag is copied once; a later change to the config would not reach the request layer.
        requestLayer->debugMode = backendConfig->debugMode;
        rejectionLogger->Start();
        application->SetTargetFrameRate(TargetFrameRate);
        qualityLevelApplier->SetLevel(performanceLevelMeter->GetDevicePerformance(), false);
        // Nothing is awaited here, so this statement is what makes the method a coroutine.
        co_return;
    }

private:
    static constexpr int TargetFrameRate = 60;

    Engine::Injected<LoadingRecorder> loadingRecorder;
    Engine::Injected<Velto::Backend::BackendConfig> backendConfig;
    Engine::Injected<Velto::Backend::RequestLayer> requestLayer;
    Engine::Injected<UnhandledRejectionLogger> rejectionLogger;
    Engine::Injected<Engine::Application> application;
    Engine::Injected<PerformanceLevelMeter> performanceLevelMeter;
    Engine::Injected<QualityLevelApplier> qualityLevelApplier;

    ENGINE_FIELDS(StartBootStage, ());
};

/// Starts the check of the platform's services; the boot does not wait for it.
class ServicesSdkLoadingStage : public LoadingStage {
public:
    Engine::Routine Load() override {
        // The callback captures the services and not this stage, so it can run after Load has
        // returned without relying on the stage.
        platformServices->CheckAndFixDependencies().Done(
            [&services = *platformServices](const Engine::IPlatformServices::DependencyStatus& status) {
                if (status.available) {
                    services.CreateDefaultApp();
                } else {
                    // A failed check is only logged: the default app is not created, and the boot
                    // goes on.
                    Engine::Log::Error("Could not resolve the platform services' dependencies: {}", status.description);
                }
            });
        // This method is a plain function, not a coroutine, and the empty Routine it returns
        // leaves nothing to wait for.
        return {};
    }

private:
    Engine::Injected<Engine::IPlatformServices> platformServices;

    ENGINE_FIELDS(ServicesSdkLoadingStage, ());
};

/// Gives the sound system a frame to itself.
class AudioLoadingStage : public LoadingStage {
public:
    Engine::Routine Load() override { return {}; }

    ENGINE_FIELDS(AudioLoadingStage, ());
};

/// Where a platform would ask leave to use the advertising identifier; this one needs none.
class IdfaStage : public LoadingStage {
public:
    Engine::Routine Load() override { return {}; }

    ENGINE_FIELDS(IdfaStage, ());
};

/// Leaves for the consent scene while an agreement is unanswered, and otherwise for the main loading.
class EndBootStage : public LoadingStage {
public:
    Engine::Routine Load() override {
        using enum Velto::Common::AgreementType;
        // The recording ends before the scene change, so the time to load the next scene is not
        // part of it.
        loadingRecorder->End();
        // Both documents need an answer, and it does not matter here which answer it was. With the
        // privacy policy answered and the terms still open, the result is false and the consent
        // scene comes next.
        const bool answered = agreementLocalData->GetAgreement(PrivacyPolicy).HasUserAnswered() &&
                              agreementLocalData->GetAgreement(TermsOfUse).HasUserAnswered();
        const SceneType next = answered ? SceneType::MainLoading : SceneType::GDPR;
        co_await scenes->Load(sceneManagementConfig->GetSceneName(next));
    }

private:
    Engine::Injected<AgreementLocalData> agreementLocalData;
    Engine::Injected<LoadingRecorder> loadingRecorder;
    Engine::Injected<SceneManagementConfig> sceneManagementConfig;
    Engine::Injected<Engine::Scenes> scenes;

    ENGINE_FIELDS(EndBootStage, ());
};

ENGINE_REGISTER(LoadingStage, StartBootStage);
ENGINE_REGISTER(LoadingStage, ServicesSdkLoadingStage);
ENGINE_REGISTER(LoadingStage, AudioLoadingStage);
ENGINE_REGISTER(LoadingStage, IdfaStage);
ENGINE_REGISTER(LoadingStage, EndBootStage);

}  // namespace Quarn::Pellando
