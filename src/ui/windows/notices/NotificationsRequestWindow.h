#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

class IPauseHandler;

/// Asks whether the game may send reminders. The game is paused while it is open.
class NotificationsRequestWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;
    void Close() override;
    void Agree();
    void Reject();

private:
    void CheckAgreement(bool isAllowed);

    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Handle<Engine::Object> infoBody;
    Engine::Handle<Engine::Object> agreementBody;

    ENGINE_FIELDS(NotificationsRequestWindow, (Velto::GUI::WindowBase), infoBody, agreementBody, Agree, Reject);
};

}  // namespace Quarn::Pellando
