#pragma once

#include "engine/core/Clock.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string body;
    UtcTime deliveryTime;
    std::string channelId = {};
    std::string smallIcon = {};
    std::string largeIcon = {};
    std::optional<int> badgeNumber = {};
    bool reschedule = false;  // delivered later if the game is in front when its time comes
};

struct PendingNotification {
    int id = 0;
    Notification notification;
};

/// The platform's service that shows a notice at a set time, also while the game is closed.
class INotificationCentre {
public:
    virtual ~INotificationCentre() = default;

    virtual void Initialize(std::vector<NotificationChannel> channels) = 0;
    /// Answers nothing when the platform cannot create the notification.
    virtual std::optional<PendingNotification> Schedule(Notification notification) = 0;
    /// Harmless for a notification that was delivered or cancelled already.
    virtual void Cancel(int id) = 0;
};

}  // namespace Engine
