#include "sandbox/device/SandboxNotificationCentre.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <functional>

namespace Sandbox {

std::optional<Engine::PendingNotification> SandboxNotificationCentre::Schedule(Engine::Notification notification) {
    if (std::ranges::find(channels, notification.channelId, &Engine::NotificationChannel::id) == channels.end()) {
        return std::nullopt;
    }
    ++lastId;
    const auto wait = std::chrono::round<std::chrono::seconds>(notification.deliveryTime - Engine::UtcNow());
    if (wait.count() > 0) {
        Engine::Log::Info("Notification {} in {} s: {} / {}", lastId, wait.count(), notification.title,
                          notification.body);
    } else {
        Engine::Log::Info("Notification {} is shown now, {} s late: {} / {}", lastId, -wait.count(), notification.title,
                          notification.body);
    }
    scheduled.push_back({lastId, std::move(notification)});
    return scheduled.back();
}

void SandboxNotificationCentre::Cancel(int id) {
    if (std::erase_if(scheduled, [id](const auto& pending) { return pending.id == id; }) > 0) {
        Engine::Log::Info("Notification {} is cancelled", id);
    }
}

std::vector<Engine::Notification> SandboxNotificationCentre::Pending() const {
    return Select([now = Engine::UtcNow()](Engine::UtcTime time) { return time > now; });
}

std::vector<Engine::Notification> SandboxNotificationCentre::Shown() const {
    return Select([now = Engine::UtcNow()](Engine::UtcTime time) { return time <= now; });
}

std::vector<Engine::Notification>
SandboxNotificationCentre::Select(const std::function<bool(Engine::UtcTime deliveryTime)>& condition) const {
    std::vector<Engine::Notification> selected;
    for (const auto& [id, notification] : scheduled) {
        if (condition(notification.deliveryTime)) {
            selected.push_back(notification);
        }
    }
    return selected;
}

}  // namespace Sandbox
