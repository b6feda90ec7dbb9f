/*
 * Sends notifications to the platform in two ways. A request by type picks a wording, asks the
 * tracker about the time and leaves the result with the tracker, so that it can be cancelled or
 * replaced later. A ready-made notification needs only the player's permission. The first way ends
 * in the second, so both share the permission check and the default channel.
 */
#include "device/notifications/NotificationsScheduler.h"

#include "device/notifications/NotificationsHolder.h"
#include "device/notifications/NotificationsTracker.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "profile/local/NotificationsLocalData.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(NotificationsScheduler);

void NotificationsScheduler::Awake() {
    // The default channel must be among these, as notifications without a channel are sent to it.
    manager->Initialize({
        {ChannelId, "Default Game Channel", "Generic notifications"},
        {NewsChannelId, "News Channel", "News feed notifications"},
        {ReminderChannelId, "Reminder Channel", "Reminder notifications"},
    });
}

void NotificationsScheduler::SendNotification(NotificationType type, const NotificationScheme& scheme,
                                              Engine::UtcTime deliveryTime) {
    // An index has to fit both lists: with three titles and two bodies, only the first two pairs
    // are used.
    const auto wordings = static_cast<int>(std::min(scheme.localizedTitle.size(), scheme.localizedBody.size()));
    if (wordings == 0) {
        Engine::Log::Warning("The notification {0} has no title and body", Engine::EnumName(type));
        return;
    }
    // The refusal comes before anything is scheduled or cancelled, which is why the earlier
    // notification survives it.
    if (!PushStatus() || !tracker->IsAvailableTime(type, deliveryTime)) {
        return;
    }
    const int index = Engine::Random::Current().Range(0, wordings);
    // The new notification is scheduled before the tracker cancels the old one. If the platform
    // gives none back, the old one is cancelled all the same.
    tracker->AddScheduledNotification(type, SendNotification({.title = scheme.localizedTitle[index],
                                                              .body = scheme.localizedBody[index],
                                                              .deliveryTime = deliveryTime,
                                                              .smallIcon = scheme.smallIcon,
                                                              .largeIcon = scheme.largeIcon}));
}

std::optional<Engine::PendingNotification> NotificationsScheduler::SendNotification(Engine::Notification notification) {
    // Checked here as well, since this overload can be called directly.
    if (!PushStatus()) {
        return std::nullopt;
    }
    if (notification.channelId.empty()) {
        notification.channelId = ChannelId;
    }
    auto pending = manager->Schedule(std::move(notification));
    if (!pending) {
        Engine::Log::Error("Couldn't create notifications");
    }
    return pending;
}

bool NotificationsScheduler::PushStatus() const {
    return localData->IsAllowed();
}

void NotificationsScheduler::AllowNotifications(const std::function<void(bool)>& response) {
    if (!PushStatus()) {
        // Stored before the answer, so the callback already finds notifications allowed.
        localData->SetAllowStatus(true);
        response(true);
    }
}

}  // namespace Quarn::Pellando
