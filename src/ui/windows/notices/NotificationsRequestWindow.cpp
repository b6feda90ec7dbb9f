#include "ui/windows/notices/NotificationsRequestWindow.h"

#include "device/notifications/NotificationsCaller.h"
#include "device/notifications/NotificationsScheduler.h"
#include "engine/scene/Scenes.h"
#include "foundation/runtime/IPauseHandler.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(NotificationsRequestWindow);

namespace {

/// The last loading stage puts it among the objects that last the whole run.
NotificationsCaller& Caller() {
    return *Engine::Handle(Engine::Scenes::Current().Project().Root().GetComponentInChildren<NotificationsCaller>());
}

}  // namespace

void NotificationsRequestWindow::Show() {
    WindowBase::Show();
    pauseHandler->Pause();
}

void NotificationsRequestWindow::Close() {
    WindowBase::Close();
    pauseHandler->Resume();
}

void NotificationsRequestWindow::Agree() {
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

void NotificationsRequestWindow::Reject() {
    agreementBody->SetActive(false);
    infoBody->SetActive(true);
}

}  // namespace Quarn::Pellando
