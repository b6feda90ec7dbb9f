/*
 * Starts the long-running parts of the game one after another, then switches to the first scene.
 * The stored toggle settings are applied first, followed by life recovery, notifications, the
 * connection check and, where interstitials are available, the inactivity check. The scene switch
 * is awaited last, so all of these are started before it begins. Which scene follows depends on
 * the player's tutorial progress, so that progress must be readable by the time this stage runs.
 */
#include "device/ads/showing/AdsAvailabilityChecker.h"
#include "device/ads/triggers/InactivityChecker.h"
#include "device/connection/ConnectionChecker.h"
#include "device/notifications/NotificationsCaller.h"
#include "device/settings/ISettingsApplicator.h"
#include "foundation/scenes/SceneManagementConfig.h"
#include "profile/lives/LivesRecoverer.h"
#include "profile/local/GameSettingsLocalData.h"
#include "profile/progress/TutorialProgressData.h"
#include "velto/common/loading/LoadingStage.h"
#include "velto/common/scenes/SceneSwitcher.h"

namespace Quarn::Pellando {

/// The last stage: starts what runs for the rest of the game, and leaves for the first game scene.
class MainLoadingStage : public Velto::Common::LoadingStage {
public:
    Engine::Routine Load() override {
        settingsApplicator->ApplyMultipleSettings(gameSettingsLocalData->MainToggleSettings());
        lifeRecoverer->Init();
        notificationsCallerFactory->Create();
        connectionChecker->Initialize();
        // Asked once per load: if interstitials are switched off remotely or bought off at this
        // moment, this stage leaves the inactivity checker unstarted.
        if (adsAvailabilityChecker->InterstitialsAvailable()) {
            inactivityChecker->Initialize();
        }
        co_await sceneSwitcher->LoadSceneAsync(sceneManagementConfig->GetSceneName(FirstScene()));
    }

private:
    SceneType FirstScene() const {
        // A player without an entry for the basics counts as one who still has to see them. With
        // no entry, or one with needToShow set, the tutorial scene opens; an entry with needToShow
        // false leads to the core game.
        const TutorialData* basics = tutorialProgressData->TryGetValue(TutorialTypes::GameplayBasics);
        return !basics || basics->needToShow ? SceneType::TutorialGameplay : SceneType::CoreGame;
    }

    Engine::Injected<ISettingsApplicator> settingsApplicator;
    Engine::Injected<GameSettingsLocalData> gameSettingsLocalData;
    Engine::Injected<LivesRecoverer> lifeRecoverer;
    Engine::Injected<NotificationsCaller::Factory> notificationsCallerFactory;
    Engine::Injected<ConnectionChecker> connectionChecker;
    Engine::Injected<AdsAvailabilityChecker> adsAvailabilityChecker;
    Engine::Injected<InactivityChecker> inactivityChecker;
    Engine::Injected<Velto::Common::SceneSwitcher> sceneSwitcher;
    Engine::Injected<SceneManagementConfig> sceneManagementConfig;
    Engine::Injected<TutorialProgressData> tutorialProgressData;

    ENGINE_FIELDS(MainLoadingStage, ());
};

ENGINE_REGISTER(Velto::Common::LoadingStage, MainLoadingStage);

}  // namespace Quarn::Pellando
