/*
 * Supplies the properties that describe the player in analytics events: a small set with the user,
 * the device and the app version, and a larger one read afresh from the profile, configs and
 * services on each call. The one value it advances itself is the event number, which Initialize
 * loads from the preferences. Asking for the current properties uses up a number, so that call is
 * not a plain read.
 */
#include "device/ads/units/AdUnits.h"
#include "engine/core/Preferences.h"
#include "engine/core/Routine.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/inject/Injected.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/scenes/IsGameplayTutorialChecker.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "profile/commit/AbTestProfileData.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/ResourcesProgressData.h"
#include "profile/lives/LivesInfo.h"
#include "profile/local/AnalyticsLocalData.h"
#include "profile/progress/LevelProgressData.h"
#include "velto/analytics/UserProperties.h"

namespace Quarn::Pellando {

using namespace Velto::Analytics;

/// What every event says about the player.
class PellandosDefaultProperties : public UserProperties {
public:
    // Has to run before the first event; otherwise the numbers start at 0 and overwrite the stored
    // counter.
    void Initialize() override { eventNum = preferences->GetInt(EventNumKey); }

    Properties GetInitialProperties() override {
        return {{"user_id", userServerProfileData->UserID()},
                {"device_id_vendor", device->uniqueId},
                {"api_version", application->Version()}};
    }

    Properties GetCurrentProperties() override {
        const bool inTutorial = isGameplayTutorialChecker->Check();
        const bool inAbTest = abTestProfileData->Active();
        // Sent under two keys below, `user_stars` and `stars_total`.
        const std::string stars = TextOf(resourcesProgressData->TryGetValue(ResourceType::Star));
        // In the tutorial both level properties are -2. Outside it, the visual level is sent one
        // higher than it is stored, so 4 becomes "5". Without an active A/B test its two
        // properties are still present, but empty.
        return {
            {"user_level", std::to_string(inTutorial ? TutorialLevel : LevelAssetIndex())},
            {"user_level_num", std::to_string(inTutorial ? TutorialLevel : levelProgressData->visualLevel + 1)},
            {"ab_test_id", inAbTest ? abTestProfileData->Id() : ""},
            {"ab_test_group", inAbTest ? abTestProfileData->Group() : ""},
            {"user_lifes", TextOf(resourcesProgressData->TryGetValue(ResourceType::Life))},
            {"life_timer", std::to_string(livesInfo->GetTimeRestoreFullHealthInSeconds())},
            {"user_stars", stars},
            {"user_coins", TextOf(currencyProgressData->TryGetValue(CurrencyType::Soft))},
            {"local_timestamp", GetTimeStamp()},
            {"event_send_time", "01/01/1970 00:00:00"},  // until the adapter has tried to send it
            {"event_time", FormatDateTime(Engine::UtcNow())},
            {"event_num", std::to_string(TakeEventNum())},
            {"online", application->IsOnline() ? "1" : "0"},
            {"stars_total", stars},
            {"inter_timer", std::to_string(std::lrint(interstitialAdUnit->NextShowAvailableTime()))},
            {"level_num", analyticsLocalData->levelNumber.ToString()},
        };
    }

private:
    static constexpr const char* EventNumKey = "event_num";
    static constexpr int TutorialLevel = -2;

    /// A burst of events shares one write of the counter. A kill within this time repeats their numbers.
    static constexpr float SaveDelaySeconds = 5;

    // A missing counter gives an empty text, which keeps it apart from one that stands at 0.
    static std::string TextOf(const Velto::Common::ObservablePropertyInt* counter) {
        return counter ? counter->ToString() : "";
    }

    int LevelAssetIndex() const {
        return configsRepository->Pull<LevelSystemConfigSrc>()->GetCurrentLevelIndex(levelProgressData->currentLevel);
    }

    int TakeEventNum() {
        // Stores the number of the next event, not of this one: with `eventNum` at 7, 8 is stored,
        // 7 is returned and the member becomes 8, so a later run goes on at 8.
        preferences->SetInt(EventNumKey, eventNum + 1);
        // A save that is already waiting covers this change too, since it writes the preferences
        // as they are when it runs. The wait is not started again, so a steady stream of events
        // cannot keep putting the save off.
        if (!saving.IsRunning()) {
            saving =
                scheduler->Run(Engine::After(Engine::RealSeconds(SaveDelaySeconds), [this] { preferences->Save(); }));
        }
        return eventNum++;
    }

    Engine::Injected<Engine::Application> application;
    Engine::Injected<Engine::Device> device;
    Engine::Injected<Engine::Preferences> preferences;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<ResourcesProgressData> resourcesProgressData;
    Engine::Injected<CurrencyProgressData> currencyProgressData;
    Engine::Injected<AnalyticsLocalData> analyticsLocalData;
    Engine::Injected<LivesInfo> livesInfo;
    Engine::Injected<AbTestProfileData> abTestProfileData;
    Engine::Injected<ConfigsRepository> configsRepository;
    Engine::Injected<IsGameplayTutorialChecker> isGameplayTutorialChecker;
    Engine::Injected<InterstitialAdUnit> interstitialAdUnit;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    int eventNum = 0;  // of the next event; it counts on across runs
    Engine::RunningRoutine saving;

    ENGINE_FIELDS(PellandosDefaultProperties, ());
};

ENGINE_REGISTER(UserProperties, PellandosDefaultProperties);

}  // namespace Quarn::Pellando
