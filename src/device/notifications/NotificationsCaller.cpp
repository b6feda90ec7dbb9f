/*
 * Works out when each notification is due and passes the request to the scheduler, which may still
 * refuse it. Everything is asked for at the start, after a pause and when the player turns
 * notifications on. A change in the number of lives updates only the two life notifications.
 * Turning notifications off cancels what the tracker holds.
 */
#include "device/notifications/NotificationsCaller.h"

#include "device/notifications/LocalTime.h"
#include "device/notifications/NotificationsHolder.h"
#include "device/notifications/NotificationsScheduler.h"
#include "device/notifications/NotificationsTracker.h"
#include "engine/host/Application.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/SettingsSignals.h"
#include "profile/lives/LivesConfig.h"
#include "profile/lives/LivesRecoverer.h"

namespace Quarn::Pellando {
namespace {

Engine::UtcTime InSeconds(double seconds) {
    // Fractional seconds do not convert to whole milliseconds by themselves; 1.2346 s is rounded
    // to 1235 ms.
    return Engine::UtcNow() + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

ENGINE_COMPONENT(NotificationsCaller);

void NotificationsCaller::Awake() {
    scenes->KeepAcrossScenes(GetObject());
}

void NotificationsCaller::OnEnable() {
    // The new count is handed on, as LifeCount() still gives the old one inside this listener.
    KeepWhileEnabled(LifeCount().AddListener([this](int, int count) { CheckLives(count); }));
    KeepWhileEnabled(application->PauseChanged.Subscribe([this](bool paused) {
        if (!paused) {
            ScheduleNotifications();
        }
    }));
    KeepWhileEnabled(signalBus->Subscribe<UserPreferenceSignal>([this](const UserPreferenceSignal& signal) {
        if (signal.type == GameSettingType::PushNotification) {
            signal.value ? ScheduleNotifications() : tracker->CancelAll();
        }
    }));
}

void NotificationsCaller::ScheduleNotifications() {
    constexpr auto ReminderHour = NotificationsScheduler::PlayReminderHour;
    // Within the reminder's own hour, today's has passed already but is still asked for: the phone shows it at once.
    const bool tooLateToday = LocalTime::HourOf(Engine::UtcNow()) > ReminderHour;
    // At 15:10 the reminder is set for 16:00 today; at 17:05, as 17 > 16, for 16:00 tomorrow.
    Request(NotificationType::DaySkipped, LocalTime::TodayAt(ReminderHour) + std::chrono::days(tooLateToday ? 1 : 0));
    CheckLives(LifeCount());
}

// One life is enough to make this notification pointless, so a positive count cancels it.
void NotificationsCaller::CheckLifeRestoredNotification(int count) {
    if (count > 0) {
        tracker->CancelNotification(NotificationType::LifeRestored);
    } else if (count == 0) {
        Request(NotificationType::LifeRestored, InSeconds(livesConfig->delayBetweenRecovering));
    }
}

// A count above the maximum neither cancels nor requests anything.
void NotificationsCaller::CheckHealthRestoredNotification(int count) {
    if (count == livesConfig->maxValue) {
        tracker->CancelNotification(NotificationType::HealthRestored);
    } else if (count < livesConfig->maxValue) {
        Request(NotificationType::HealthRestored, GetTimeRestoreFullHealth(count));
    }
}

Engine::UtcTime NotificationsCaller::GetTimeRestoreFullHealth(int count) const {
    const double period = livesConfig->delayBetweenRecovering;
    const double remained = livesRecoverer->GetRemainedSecondsToRecover();
    // When the first life goes, and when one has just come back, the recoverer has yet to begin its next period.
    const bool periodRuns = remained > 0 && LifeCount() < livesConfig->maxValue;
    // The first missing life takes the rest of the running period, or a whole one if none runs;
    // each further life adds a whole period. With a maximum of 5, a count of 3, a period of 1800 s
    // and 600 s remaining, that is 600 + 1 * 1800 = 2400 s. When the count drops from 5 to 4,
    // LifeCount() still says 5, so a whole 1800 s is taken.
    return InSeconds((periodRuns ? remained : period) + std::max(livesConfig->maxValue - count - 1, 0) * period);
}

Velto::Common::ObservablePropertyInt& NotificationsCaller::LifeCount() const {
    // OnEnable comes through here, so the component must not be enabled before the profile is
    // loaded.
    auto* count = resourceValueProvider->TryProvideValue(ResourceType::Life);
    if (!count) {
        throw std::logic_error("Notifications need the life count, which is there once the profile is loaded");
    }
    return *count;
}

void NotificationsCaller::CheckLives(int count) {
    CheckLifeRestoredNotification(count);
    CheckHealthRestoredNotification(count);
}

void NotificationsCaller::Request(NotificationType type, Engine::UtcTime time) {
    scheduler->SendNotification(type, notifications->GetScheme(type), time);
}

}  // namespace Quarn::Pellando
