#pragma once

#include "engine/core/IsoTime.h"
#include "engine/services/INotificationCentre.h"
#include "foundation/notifications/NotificationType.h"
#include "velto/common/documents/ProfileData.h"

namespace Quarn::Pellando {

/// Whether notifications are allowed, when they are due and when each kind was last delivered.
class NotificationsLocalData : public Velto::Common::LocalProfileData {
public:
    void OnGenerate() override;
    void OnLoaded() override { UpdateLastTime(); }

    bool IsAllowed() const { return allowed; }

    /// Saves.
    void SetAllowStatus(bool isAllowed);

    /// Notes the delivery times that are still to come, and saves.
    void SaveScheduledNotifications(const std::map<NotificationType, Engine::PendingNotification>& pending);

    /// Counts the scheduled times that have passed as delivered, and forgets the whole schedule. Does not save.
    void UpdateLastTime();

    /// The earliest time there is for a kind that was never delivered.
    Engine::UtcTime GetLastTimeNotification(NotificationType type) const;

    void WriteJson(const Engine::JsonWriter& out) const;

private:
    std::map<NotificationType, Engine::UtcTime> scheduledNotifications;
    std::map<NotificationType, Engine::UtcTime> lastTimeNotification;
    bool allowed = false;

    ENGINE_FIELDS(NotificationsLocalData, (), scheduledNotifications, lastTimeNotification, allowed);
};

}  // namespace Quarn::Pellando
