/*
 * Sends trial notifications through the game's scheduler by two routes. On start it finds a
 * scheduler if none was assigned, then requests four kinds by type, each with the scheme the asset
 * holds for it. The three public methods, listed among the exposed fields, instead build a
 * finished notification for one channel and hand it over whole. They use the scheduler handle
 * without a check, so when none is assigned `Start` has to run first.
 */
#include "device/notifications/LocalTime.h"
#include "device/notifications/NotificationsHolder.h"
#include "device/notifications/NotificationsScheduler.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

#include <fmt/chrono.h>

namespace Quarn::Pellando {

using namespace std::chrono_literals;

/// Schedules one notification of every kind within minutes, and has a button for each channel.
class NotificationsTestWindow : public Engine::Component {
public:
    void SendNotificationDefault() {
        Engine::Notification notification = DueSoon("Default", NotificationsScheduler::ChannelId);
        notification.smallIcon = "icon_0";
        notification.largeIcon = "icon_1";
        scheduler->SendNotification(notification);
    }

    void SendNotificationNews() {
        Engine::Notification notification = DueSoon("News", NotificationsScheduler::NewsChannelId);
        notification.reschedule = true;
        scheduler->SendNotification(notification);
    }

    void SendNotificationReminder() {
        scheduler->SendNotification(DueSoon("Reminder", NotificationsScheduler::ReminderChannelId));
    }

private:
    // The body names the due time, not the moment of the call: pressed at 14:29:50 local time, it
    // reads "Remember 14:30" and falls due at 14:30:05. The clock is read once so that both come
    // from the same instant.
    static Engine::Notification DueSoon(std::string title, std::string channelId) {
        const Engine::UtcTime time = Engine::UtcNow() + 15s;
        return {std::move(title), fmt::format("Remember {:%H:%M}", LocalTime::TimeOfDay(time)), time,
                std::move(channelId)};
    }

    void Start() override {
        if (!scheduler) {
            // The game's own, so that the requests replace its pending notifications rather than join them.
            scheduler = scenes->Project().Root().GetComponentInChildren<NotificationsScheduler>();
        }
        Send(NotificationType::DaySkipped, Engine::UtcNow() + 5min);
        // The one kind here that is tied to an hour of the day rather than to an offset from now.
        Send(NotificationType::PlayTrigger, LocalTime::TodayAt(NotificationsScheduler::PlayReminderHour));
        Send(NotificationType::LifeRestored, Engine::UtcNow() + 1min);
        Send(NotificationType::HealthRestored, Engine::UtcNow() + 3min);
    }

    void Send(NotificationType type, Engine::UtcTime time) {
        scheduler->SendNotification(type, notifications->GetScheme(type), time);
    }

    Engine::Injected<Engine::Scenes> scenes;
    Engine::Handle<NotificationsScheduler> scheduler;
    Engine::Asset<NotificationsHolder> notifications;

    ENGINE_FIELDS(NotificationsTestWindow, (Component), scheduler, notifications, SendNotificationDefault,
                  SendNotificationNews, SendNotificationReminder);
};
ENGINE_COMPONENT(NotificationsTestWindow);

}  // namespace Quarn::Pellando
