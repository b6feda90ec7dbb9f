/*
 * Pauses the game, asks for permission and acts on the answer. Agree passes the question to the
 * scheduler, and CheckAgreement then either schedules the reminders and closes, or falls back to
 * Reject.
 */
#include "ui/windows/notices/NotificationsRequestWindow.h"

#include "device/notifications/NotificationsCaller.h"
#include "device/notifications/NotificationsScheduler.h"
#include "engine/scene/Scenes.h"
#include "foundation/runtime/IPauseHandler.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(NotificationsRequestWindow);

void NotificationsRequestWindow::Show() {
    WindowBase::Show();
    pauseHandler->Pause();
}

void NotificationsRequestWindow::Close() {
    WindowBase::Close();
    pauseHandler->Resume();
}

void NotificationsRequestWindow::Agree() {
    // The answer arrives through a callback, so nothing may be scheduled before CheckAgreement
    // runs.
    Caller().RequireComponent<NotificationsScheduler>().AllowNotifications(
        Guard([this](bool isAllowed) { CheckAgreement(isAllowed); }));
}

void NotificationsRequestWindow::CheckAgreement(bool isAllowed) {
    if (isAllowed) {
        Caller().ScheduleNotifications();
        Close();
    } else {
        Reject();
    }
}

NotificationsCaller& NotificationsRequestWindow::Caller() const {
    return *Engine::Handle(scenes->Project().Root().GetComponentInChildren<NotificationsCaller>());
}

void NotificationsRequestWindow::Reject() {
    // Only swaps the two bodies: the window stays open, and the game paused, until Close.
    agreementBody->SetActive(false);
    infoBody->SetActive(true);
}

}  // namespace Quarn::Pellando
