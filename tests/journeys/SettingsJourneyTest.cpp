#include "app/GameOptions.h"
#include "device/notifications/NotificationsCaller.h"
#include "device/settings/ISettingsApplicator.h"
#include "engine/audio/Audio.h"
#include "profile/counters/CompositeValueProvider.h"
#include "profile/local/AgreementLocalData.h"
#include "profile/local/GameSettingsLocalData.h"
#include "sandbox/device/SandboxNotificationCentre.h"
#include "tests/playtest/Driver.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct SettingsJourneyTest : testing::Test {
    void StartGame() {
        game.reset();
        game.emplace(GameOptions{.runtime = Testing::TestSettings(folder.Path())});
        game->Resolve<AgreementLocalData>().SignAgreement(Velto::Common::AgreementType::PrivacyPolicy, true);
        game->Resolve<AgreementLocalData>().SignAgreement(Velto::Common::AgreementType::TermsOfUse, true);
        ASSERT_TRUE(game->WaitUntil(
            [] { return Engine::Scenes::Current().Project().Root().GetComponentInChildren<NotificationsCaller>(); }));
        game->Step();
    }

    void Switch(GameSettingType type, bool on) {
        game->Resolve<GameSettingsLocalData>().ToggleSetting(type, on);
        game->Resolve<GameSettingsLocalData>().Save();
        game->Resolve<ISettingsApplicator>().ApplySetting(type, on);
    }

    void SetLives(int count) {
        game->Resolve<CompositeValueProvider>().TryProvideValue(ResourceType::Life)->SetValue(count);
    }

    std::vector<long> MinutesToNotifications() {
        std::vector<long> minutes;
        for (const auto& notification : game->Resolve<Sandbox::SandboxNotificationCentre>().Pending()) {
            minutes.push_back(
                std::chrono::round<std::chrono::minutes>(notification.deliveryTime - Engine::UtcNow()).count());
        }
        return minutes;
    }

    void TearDown() override { EXPECT_THAT(game->Errors(), IsEmpty()); }

    Testing::TemporaryFolder folder;
    std::optional<Driver> game;
};

// The game starts at noon, four hours before the daily reminder; a life takes half an hour.
TEST_F(SettingsJourneyTest, NotificationsFollowTheLivesAndTheirSwitch) {
    StartGame();
    EXPECT_THAT(MinutesToNotifications(), UnorderedElementsAre(240));

    SetLives(4);
    EXPECT_THAT(MinutesToNotifications(), UnorderedElementsAre(240, 30));
    SetLives(0);
    EXPECT_THAT(MinutesToNotifications(), UnorderedElementsAre(240, 30, 150));

    Switch(GameSettingType::PushNotification, false);
    SetLives(1);
    EXPECT_THAT(MinutesToNotifications(), IsEmpty());
    Switch(GameSettingType::PushNotification, true);
    EXPECT_THAT(MinutesToNotifications(), UnorderedElementsAre(240, 120));
}

TEST_F(SettingsJourneyTest, SettingsSurviveARestart) {
    StartGame();
    Switch(GameSettingType::AudioMusic, false);
    Switch(GameSettingType::PushNotification, false);

    StartGame();
    Engine::AudioMixer& mixer = Engine::Audio::Current().Mixer();
    EXPECT_EQ(mixer.FindGroup("Music")->decibels, Engine::AudioMixer::SilentDecibels);
    EXPECT_EQ(mixer.FindGroup("Sfx")->decibels, 0);
    EXPECT_THAT(MinutesToNotifications(), IsEmpty());
}

}  // namespace
}  // namespace Quarn::Pellando
