/*
 * Remembers the pending notification of each type and judges whether a requested time is
 * acceptable. A time must keep its distance from the last notification of that type and fall into
 * waking hours. The scheduler asks first and then hands over what it has scheduled. The table
 * lives in memory; losing the focus saves it to the local data, and regaining the focus updates
 * the last delivery times there.
 */
#include "device/notifications/NotificationsTracker.h"

#include "device/notifications/LocalTime.h"
#include "device/notifications/NotificationsScheduler.h"
#include "engine/host/Application.h"
#include "profile/local/NotificationsLocalData.h"

namespace Quarn::Pellando {
namespace {

constexpr std::chrono::hours FirstWakingHour{9};
// The whole hour counts as waking: 22:59 is accepted, 23:00 is not.
constexpr std::chrono::hours LastWakingHour{22};

}  // namespace

ENGINE_COMPONENT(NotificationsTracker);

void NotificationsTracker::Awake() {
    Keep(application->FocusChanged.Subscribe(this, &NotificationsTracker::OnFocusChanged));
}

bool NotificationsTracker::IsAvailableTime(NotificationType type, Engine::UtcTime requested) const {
    // Any shift means refusal; the shifted time itself is not passed on.
    return GetAvailableDateTime(type, requested) == requested;
}

Engine::UtcTime NotificationsTracker::GetAvailableDateTime(NotificationType type, Engine::UtcTime requested) const {
    const Engine::UtcTime time = std::max(requested, localData->GetLastTimeNotification(type) + NotificationsDelay);
    const std::chrono::hours hour = LocalTime::HourOf(time);
    if (hour < FirstWakingHour) {
        // Only the hour changes and the minutes stay: 07:30 becomes 09:30.
        return time + FirstWakingHour - hour;
    }
    if (hour > LastWakingHour) {
        // From 23:15, 24 + 9 - 23 = 10 hours are added, which gives 09:15 the next morning.
        return time + std::chrono::days(1) + FirstWakingHour - hour;
    }
    return time;
}

void NotificationsTracker::AddScheduledNotification(NotificationType type,
                                                    std::optional<Engine::PendingNotification> pending) {
    // Cancels first, so a type has at most one tracked entry; without a new notification it ends
    // up with none.
    CancelNotification(type);
    if (pending) {
        scheduledNotifications[type] = std::move(*pending);
    }
}

void NotificationsTracker::CancelNotification(NotificationType type) {
    // It leaves the table, or it would count as delivered once its time had passed, and hold back the next one.
    if (const auto entry = scheduledNotifications.extract(type)) {
        CancelNotification(entry.mapped());
    }
}

void NotificationsTracker::CancelNotification(const Engine::PendingNotification& pending) {
    scheduler->CancelPendingNotificationItem(pending);
}

void NotificationsTracker::CancelAll() {
    // The table is emptied before the cancelling starts, and the loop runs over the old contents.
    for (const auto& [type, pending] : std::exchange(scheduledNotifications, {})) {
        CancelNotification(pending);
    }
}

void NotificationsTracker::OnFocusChanged(bool focused) {
    if (focused) {
        localData->UpdateLastTime();
    } else {
        localData->SaveScheduledNotifications(scheduledNotifications);
    }
}

}  // namespace Quarn::Pellando
