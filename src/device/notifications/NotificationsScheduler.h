#pragma once

#include "engine/scene/Component.h"
#include "engine/services/INotificationCentre.h"
#include "foundation/notifications/NotificationType.h"

namespace Quarn::Pellando {

class NotificationsLocalData;
class NotificationsTracker;
struct NotificationScheme;

/// Hands notifications to the platform, as long as the player allows them.
class NotificationsScheduler : public Engine::Component {
public:
    static constexpr const char* ChannelId = "default";
    static constexpr const char* NewsChannelId = "news";
    static constexpr const char* ReminderChannelId = "reminder";
    static constexpr std::chrono::hours PlayReminderHour{16};

    /// Replaces the pending notification of that kind with one of the scheme's wordings.
    /// A request for a time that the tracker refuses is dropped, and the pending one stays.
    void SendNotification(NotificationType type, const NotificationScheme& scheme, Engine::UtcTime deliveryTime);

    /// Heeds neither spacing nor quiet hours, and is not tracked. An empty channel means the default one.
    /// A time already passed goes to the platform as it stands: the phone shows such a notification at once.
    std::optional<Engine::PendingNotification> SendNotification(Engine::Notification notification);

    void CancelPendingNotificationItem(const Engine::PendingNotification& pending) { manager->Cancel(pending.id); }

    bool PushStatus() const;
    /// Answers only if notifications were not allowed before.
    void AllowNotifications(const std::function<void(bool)>& response);

    ENGINE_FIELDS(NotificationsScheduler, (Component), tracker);

private:
    void Awake() override;

    Engine::Handle<NotificationsTracker> tracker;
    Engine::Injected<NotificationsLocalData> localData;
    Engine::Injected<Engine::INotificationCentre> manager;
};

}  // namespace Quarn::Pellando
