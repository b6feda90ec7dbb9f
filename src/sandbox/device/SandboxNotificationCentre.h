#pragma once

#include "engine/services/INotificationCentre.h"

namespace Sandbox {

/// Stands in for a phone's notification centre: it keeps and logs what is scheduled, and shows nothing.
class SandboxNotificationCentre : public Engine::INotificationCentre {
public:
    void Initialize(std::vector<Engine::NotificationChannel> registered) override { channels = std::move(registered); }
    /// Like a phone, it refuses a notification on a channel that was never registered.
    std::optional<Engine::PendingNotification> Schedule(Engine::Notification notification) override;
    void Cancel(int id) override;

    /// Those whose time has not come yet, in the order of scheduling.
    std::vector<Engine::Notification> Pending() const;

private:
    std::vector<Engine::NotificationChannel> channels;
    std::vector<Engine::PendingNotification> scheduled;
    int lastId = 0;
};

}  // namespace Sandbox
