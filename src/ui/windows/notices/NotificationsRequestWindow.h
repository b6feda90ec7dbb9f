#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

class IPauseHandler;
class NotificationsCaller;

/// Asks whether the game may send reminders. The game is paused while it is open.
class NotificationsRequestWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;
    void Close() override;
    void Agree();
    void Reject();

private:
    void CheckAgreement(bool isAllowed);

    /// The last loading stage puts it among the objects that last the whole run.
    NotificationsCaller& Caller() const;

    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<Engine::Scenes> scenes;
    Engine::Handle<Engine::Object> infoBody;
    Engine::Handle<Engine::Object> agreementBody;

    ENGINE_FIELDS(NotificationsRequestWindow, (Velto::GUI::WindowBase), infoBody, agreementBody, Agree, Reject);
};

}  // namespace Quarn::Pellando
