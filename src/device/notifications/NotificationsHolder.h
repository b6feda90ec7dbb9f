#pragma once

#include "device/notifications/SerializedDictionary.h"
#include "foundation/notifications/NotificationType.h"

namespace Quarn::Pellando {

/// The wordings of one kind of notification: a title goes with the body at the same position.
struct NotificationScheme {
    std::vector<std::string> localizedTitle;
    std::vector<std::string> localizedBody;
    std::string smallIcon = "small_icon";
    std::string largeIcon = "large_icon";

    ENGINE_FIELDS(NotificationScheme, (), localizedTitle, localizedBody, smallIcon, largeIcon);
};

using NotificationsDictionary = SerializedDictionary<NotificationType, NotificationScheme>;

/// The designer's texts and icons for the notifications.
struct NotificationsHolder {
    NotificationsDictionary notifications;

    /// A kind without an entry has a scheme without wordings, which the scheduler refuses.
    NotificationScheme GetScheme(NotificationType type) const {
        const auto entry = notifications.find(type);
        return entry == notifications.end() ? NotificationScheme{} : entry->second;
    }

    ENGINE_FIELDS(NotificationsHolder, (), notifications);
};

}  // namespace Quarn::Pellando
