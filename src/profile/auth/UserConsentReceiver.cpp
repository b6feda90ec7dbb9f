/*
 * Takes the player's consent once: signs the privacy policy and the terms of use, saves them,
 * fires the consent signal and loads the main loading scene. The signal and the scene change come
 * after the save call, so whoever reacts to them runs with both agreements already signed.
 */
#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"
#include "foundation/scenes/SceneManagementConfig.h"
#include "foundation/signals/SettingsSignals.h"
#include "profile/local/AgreementLocalData.h"
#include "velto/common/documents/Profile.h"
#include "velto/common/scenes/SceneSwitcher.h"

namespace Quarn::Pellando {

/// Behind the consent button: signs both agreements and lets the loading go on.
class UserConsentReceiver : public Engine::Component {
public:
    void SignAgreement() {
        // Sets the flag and reads its former value in one step, so a second press returns here and
        // neither fires the signal nor loads the scene again.
        if (std::exchange(isSigned, true)) {
            return;
        }
        agreementLocalData->SignAgreement(Velto::Common::AgreementType::PrivacyPolicy, true);
        agreementLocalData->SignAgreement(Velto::Common::AgreementType::TermsOfUse, true);
        agreementLocalData->Save();
        signalBus->Fire<UserConsentReceivedSignal>();
        documentStore->firstLaunch = true;
        sceneSwitcher->LoadScene(sceneManagementConfig->GetSceneName(SceneType::MainLoading));
    }

private:
    Engine::Injected<AgreementLocalData> agreementLocalData;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Velto::Common::SceneSwitcher> sceneSwitcher;
    Engine::Injected<SceneManagementConfig> sceneManagementConfig;
    Engine::Injected<Velto::Common::Profile> documentStore;
    bool isSigned = false;

    ENGINE_FIELDS(UserConsentReceiver, (Engine::Component), SignAgreement);
};

ENGINE_COMPONENT(UserConsentReceiver);

}  // namespace Quarn::Pellando
