/*
 * Checks when a notification request is accepted, dropped or shown, using a scheduler and a
 * tracker that refer to each other on one object. Tests send requests for times counted from the
 * coming midnight, move the clock with StayAwayUntil, and look at what the sandbox centre has
 * pending.
 */
#include "device/notifications/NotificationsScheduler.h"

#include "device/notifications/LocalTime.h"
#include "device/notifications/NotificationsHolder.h"
#include "device/notifications/NotificationsTracker.h"
#include "engine/host/Application.h"
#include "tests/device/DeviceFixture.h"

namespace Quarn::Pellando {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct NotificationsSchedulerTest : DeviceFixture {
    // The components already exist here, since member initialisers run before the constructor's
    // body.
    NotificationsSchedulerTest() { Apply(GameSettingType::PushNotification, true); }

    void Send(Engine::UtcTime time) { scheduler.SendNotification(NotificationType::LifeRestored, scheme, time); }

    std::vector<Engine::UtcTime> Due() {
        std::vector<Engine::UtcTime> times;
        for (const Engine::Notification& notification : Get<Sandbox::SandboxNotificationCentre>().Pending()) {
            times.push_back(notification.deliveryTime);
        }
        return times;
    }

    // Focus is lost before the clock jumps and regained after it, as when a player returns later.
    // The time must lie ahead of the current one.
    void StayAwayUntil(Engine::UtcTime time) {
        Get<Engine::Application>().SetFocus(false);
        Engine::Clock::Current().Skip(std::chrono::duration<double>(time - Engine::UtcNow()).count());
        Get<Engine::Application>().SetFocus(true);
    }

    // The midnight to come, so that hours added to it lie ahead whenever the tests run.
    const Engine::UtcTime tomorrow = LocalTime::TodayAt(24h);
    NotificationScheme scheme{{"Title"}, {"Body"}};
    Engine::Object& object = Instantiate(
        R"({"components": {"NotificationsScheduler": {"tracker": "."}, "NotificationsTracker": {"scheduler": "."}}})");
    NotificationsScheduler& scheduler = object.RequireComponent<NotificationsScheduler>();
    NotificationsTracker& tracker = object.RequireComponent<NotificationsTracker>();
};

TEST_F(NotificationsSchedulerTest, ARequestReplacesThePendingOneUnlessItIsForTheNight) {
    Send(tomorrow + 9h);
    EXPECT_THAT(Due(), ElementsAre(tomorrow + 9h));

    // The night runs from 23:00 to 9:00: 22:59 replaces the pending 9:00, while 23:10 and 8:59 are
    // dropped and leave it alone.
    Send(tomorrow + 22h + 59min);
    Send(tomorrow + 23h + 10min);
    Send(tomorrow + 8h + 59min);
    EXPECT_THAT(Due(), ElementsAre(tomorrow + 22h + 59min));

    // Noon yesterday: surely past, and not at night.
    Send(tomorrow - 36h);
    EXPECT_THAT(Due(), IsEmpty()) << "one for a time passed replaces it too, and is shown at once";
    EXPECT_THAT(Get<Sandbox::SandboxNotificationCentre>().Shown(), SizeIs(1));
    // 23:40 lies 40 minutes into the night and becomes 9:40, as far after its end.
    EXPECT_EQ(tracker.GetAvailableDateTime(NotificationType::DaySkipped, tomorrow - 20min), tomorrow + 9h + 40min);
}

TEST_F(NotificationsSchedulerTest, ADeliveredNotificationHoldsTheNextBackForAnHour) {
    Send(tomorrow + 14h);
    StayAwayUntil(tomorrow + 14h + 10min);

    // The hour counts from the delivery at 14:00, not from the return at 14:10, so 14:59 is too
    // early and 15:00 is just allowed.
    Send(tomorrow + 14h + 59min);
    EXPECT_THAT(Due(), IsEmpty());
    Send(tomorrow + 15h);
    EXPECT_THAT(Due(), SizeIs(1));
}

TEST_F(NotificationsSchedulerTest, ACancelledNotificationHoldsNothingBack) {
    Send(tomorrow + 14h);
    tracker.CancelNotification(NotificationType::LifeRestored);
    StayAwayUntil(tomorrow + 14h + 10min);

    // Within an hour of 14:00, but nothing was delivered then.
    Send(tomorrow + 14h + 40min);
    EXPECT_THAT(Due(), SizeIs(1));
}

TEST_F(NotificationsSchedulerTest, AKindWithoutWordsGivesAWarning) {
    // A fresh holder gives a scheme without texts. Noon is a permitted time, so the missing words
    // alone explain the refusal.
    scheme = NotificationsHolder().GetScheme(NotificationType::LifeRestored);
    Send(tomorrow + 12h);

    EXPECT_THAT(Due(), IsEmpty());
    EXPECT_THAT(log.Warnings(), SizeIs(1));
}

}  // namespace
}  // namespace Quarn::Pellando
