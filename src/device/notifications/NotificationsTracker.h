#pragma once

#include "engine/scene/Component.h"
#include "engine/services/INotificationCentre.h"
#include "foundation/notifications/NotificationType.h"

namespace Engine {
class Application;
}

namespace Quarn::Pellando {

class NotificationsLocalData;
class NotificationsScheduler;

/// Keeps one pending notification of each kind, apart from the last one and out of the night.
class NotificationsTracker : public Engine::Component {
public:
    /// The least time between two notifications of one kind.
    static constexpr std::chrono::hours NotificationsDelay{1};

    bool IsAvailableTime(NotificationType type, Engine::UtcTime requested) const;
    /// The requested time, moved on by as much as it takes to be available.
    Engine::UtcTime GetAvailableDateTime(NotificationType type, Engine::UtcTime requested) const;

    /// Cancels the one that was pending, also when there is no new one.
    void AddScheduledNotification(NotificationType type, std::optional<Engine::PendingNotification> pending);
    void CancelNotification(NotificationType type);
    void CancelNotification(const Engine::PendingNotification& pending);
    void CancelAll();

    ENGINE_FIELDS(NotificationsTracker, (Component), scheduler);

private:
    void Awake() override;
    void OnFocusChanged(bool focused);

    Engine::Handle<NotificationsScheduler> scheduler;
    Engine::Injected<Engine::Application> application;
    Engine::Injected<NotificationsLocalData> localData;
    std::map<NotificationType, Engine::PendingNotification> scheduledNotifications;
};

}  // namespace Quarn::Pellando
