/*
 * Runs the whole game on a temporary folder and checks which notifications are pending or shown,
 * and how loud the mixer groups are, after lives and settings change. A test calls StartGame first
 * and may call it again, which restarts the game on the same saved files. Switch and SetLives then
 * change the profile, and the notification centre of the sandbox is read back as whole minutes
 * from now. TearDown needs a running game and fails the test if that game has logged errors.
 */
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

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct SettingsJourneyTest : testing::Test {
    // The old game is destroyed before the new one opens the same folder. The agreements are
    // signed before the wait, which ends once the scene holds the component that schedules
    // notifications.
    void StartGame(std::chrono::minutes afterNoon = {}) {
        game.reset();
        GameOptions options{.runtime = Testing::TestSettings(folder.Path())};
        *options.runtime.simulatedStart += afterNoon;
        game.emplace(options);
        game->Resolve<AgreementLocalData>().SignAgreement(Velto::Common::AgreementType::PrivacyPolicy, true);
        game->Resolve<AgreementLocalData>().SignAgreement(Velto::Common::AgreementType::TermsOfUse, true);
        ASSERT_TRUE(game->WaitUntil([this] {
            return game->Resolve<Engine::Scenes>().Project().Root().GetComponentInChildren<NotificationsCaller>();
        }));
        game->Step();
    }

    // The three calls do different work: the toggle changes the value in memory, the save is what
    // a restart reads, and the last call makes the device follow now.
    void Switch(GameSettingType type, bool on) {
        game->Resolve<GameSettingsLocalData>().ToggleSetting(type, on);
        game->Resolve<GameSettingsLocalData>().Save();
        game->Resolve<ISettingsApplicator>().ApplySetting(type, on);
    }

    void SetLives(int count) {
        game->Resolve<CompositeValueProvider>().TryProvideValue(ResourceType::Life)->SetValue(count);
    }

    // Rounding hides the seconds that pass during a test: 239 minutes and 50 seconds count as 240.
    // A time already passed comes out negative.
    static std::vector<long> MinutesFromNow(const std::vector<Engine::Notification>& notifications) {
        std::vector<long> minutes;
        for (const auto& notification : notifications) {
            minutes.push_back(
                std::chrono::round<std::chrono::minutes>(notification.deliveryTime - Engine::UtcNow()).count());
        }
        return minutes;
    }
    std::vector<long> MinutesToNotifications() {
        return MinutesFromNow(game->Resolve<Sandbox::SandboxNotificationCentre>().Pending());
    }
    std::vector<long> MinutesSinceShown() {
        return MinutesFromNow(game->Resolve<Sandbox::SandboxNotificationCentre>().Shown());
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
    // Half an hour for the first life, and 5 x 30 = 150 minutes until all five are back.
    EXPECT_THAT(MinutesToNotifications(), UnorderedElementsAre(240, 30, 150));

    Switch(GameSettingType::PushNotification, false);
    SetLives(1);
    EXPECT_THAT(MinutesToNotifications(), IsEmpty());
    Switch(GameSettingType::PushNotification, true);
    // The lives changed while notifications were off, so the schedule is made from the current
    // count: four lives to go take 4 x 30 = 120 minutes, and the notice of a first life is not
    // due.
    EXPECT_THAT(MinutesToNotifications(), UnorderedElementsAre(240, 120));
}

// Within the reminder's own hour the day's reminder is for a moment already passed, which the phone shows at once.
TEST_F(SettingsJourneyTest, ADailyReminderWhoseTimeHasPassedWithinTheHourIsShownAtOnce) {
    StartGame(std::chrono::minutes(4 * 60 + 30));
    EXPECT_THAT(MinutesSinceShown(), ElementsAre(-30));
    EXPECT_THAT(MinutesToNotifications(), IsEmpty());

    // At 17:05 the reminder of 16:00 is 65 minutes old, so the next one is a day less 65 minutes
    // away, which is 1375.
    StartGame(std::chrono::minutes(5 * 60 + 5));
    EXPECT_THAT(MinutesToNotifications(), ElementsAre(24 * 60 - 65)) << "from 17:00 on it is tomorrow's";
}

TEST_F(SettingsJourneyTest, SettingsSurviveARestart) {
    StartGame();
    Switch(GameSettingType::AudioMusic, false);
    Switch(GameSettingType::PushNotification, false);

    StartGame();
    Engine::AudioMixer& mixer = game->Resolve<Engine::Audio>().Mixer();
    EXPECT_EQ(mixer.FindGroup("Music")->decibels, Engine::AudioMixer::SilentDecibels);
    EXPECT_EQ(mixer.FindGroup("Sfx")->decibels, 0);
    EXPECT_THAT(MinutesToNotifications(), IsEmpty());
}

}  // namespace
}  // namespace Quarn::Pellando
