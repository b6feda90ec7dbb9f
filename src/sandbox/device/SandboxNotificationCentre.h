#pragma once

#include "engine/services/INotificationCentre.h"

#include <functional>

namespace Sandbox {

/// Stands in for a phone's notification centre: it keeps and logs what is scheduled, and draws nothing.
/// Like the phones the game is built for, it shows a notification whose time has passed already at once.
class SandboxNotificationCentre : public Engine::INotificationCentre {
public:
    void Initialize(std::vector<Engine::NotificationChannel> registered) override { channels = std::move(registered); }
    /// Like a phone, it refuses a notification on a channel that was never registered.
    std::optional<Engine::PendingNotification> Schedule(Engine::Notification notification) override;
    void Cancel(int id) override;

    /// Those whose time has not come yet, in the order of scheduling.
    std::vector<Engine::Notification> Pending() const;
    /// Those whose time has come and that were not cancelled, in the order of scheduling.
    std::vector<Engine::Notification> Shown() const;

private:
    std::vector<Engine::Notification> Select(const std::function<bool(Engine::UtcTime deliveryTime)>& condition) const;

    std::vector<Engine::NotificationChannel> channels;
    std::vector<Engine::PendingNotification> scheduled;
    int lastId = 0;
};

}  // namespace Sandbox
