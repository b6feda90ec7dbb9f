/*
 * Keeps a schedule of delivery times by notification type and turns it into a record of the last
 * deliveries. SaveScheduledNotifications fills the schedule; UpdateLastTime, which also runs on
 * loading, moves the times that have passed into the record.
 */
#include "profile/local/NotificationsLocalData.h"

namespace Quarn::Pellando {

void NotificationsLocalData::OnGenerate() {
    scheduledNotifications.clear();
    lastTimeNotification.clear();
    allowed = false;
}

void NotificationsLocalData::SetAllowStatus(bool isAllowed) {
    allowed = isAllowed;
    Save();
}

void NotificationsLocalData::SaveScheduledNotifications(
    const std::map<NotificationType, Engine::PendingNotification>& pending) {
    for (const auto& [type, entry] : pending) {
        // A type whose time is not in the future keeps whatever entry it already had.
        if (entry.notification.deliveryTime > Engine::UtcNow()) {
            scheduledNotifications[type] = entry.notification.deliveryTime;
        }
    }
    Save();
}

void NotificationsLocalData::UpdateLastTime() {
    const Engine::UtcTime now = Engine::UtcNow();
    for (const auto& [type, time] : scheduledNotifications) {
        // A type without a record is compared with the earliest time there is, so its first passed
        // delivery counts.
        if (time < now && time > GetLastTimeNotification(type)) {
            lastTimeNotification[type] = time;
        }
    }
    scheduledNotifications.clear();
}

Engine::UtcTime NotificationsLocalData::GetLastTimeNotification(NotificationType type) const {
    const auto found = lastTimeNotification.find(type);
    return found == lastTimeNotification.end() ? Engine::UtcTime::min() : found->second;
}

void NotificationsLocalData::WriteJson(const Engine::JsonWriter& out) const {
    Engine::WriteFields(out, *this);
    out.Member("IsAllowed").SetBool(allowed);
}

}  // namespace Quarn::Pellando
