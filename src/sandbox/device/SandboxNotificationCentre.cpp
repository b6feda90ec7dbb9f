#include "sandbox/device/SandboxNotificationCentre.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Sandbox {

std::optional<Engine::PendingNotification> SandboxNotificationCentre::Schedule(Engine::Notification notification) {
    if (std::ranges::find(channels, notification.channelId, &Engine::NotificationChannel::id) == channels.end()) {
        return std::nullopt;
    }
    ++lastId;
    Engine::Log::Info("Notification {} in {} s: {} / {}", lastId,
                      std::chrono::round<std::chrono::seconds>(notification.deliveryTime - Engine::UtcNow()).count(),
                      notification.title, notification.body);
    scheduled.push_back({lastId, std::move(notification)});
    return scheduled.back();
}

void SandboxNotificationCentre::Cancel(int id) {
    if (std::erase_if(scheduled, [id](const auto& pending) { return pending.id == id; }) > 0) {
        Engine::Log::Info("Notification {} is cancelled", id);
    }
}

std::vector<Engine::Notification> SandboxNotificationCentre::Pending() const {
    std::vector<Engine::Notification> pending;
    for (const auto& [id, notification] : scheduled) {
        if (notification.deliveryTime > Engine::UtcNow()) {
            pending.push_back(notification);
        }
    }
    return pending;
}

}  // namespace Sandbox
