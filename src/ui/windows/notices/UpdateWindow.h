#pragma once

#include "foundation/configs/IUpdateWindow.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class Application;
}

namespace Quarn::Pellando {

/// Sends the player to the store for a newer version.
class UpdateWindow : public Velto::GUI::WindowBase, public IUpdateWindow {
public:
    void Init(bool allowUpdateLater) override { laterButton->SetActive(allowUpdateLater); }
    void Download();

private:
    Engine::Injected<Engine::Application> application;
    Engine::Handle<Engine::Object> laterButton;
    std::string appstoreLink;  // unread: only an Apple build would send the player there
    std::string googleplayLink;

    ENGINE_FIELDS(UpdateWindow, (Velto::GUI::WindowBase), laterButton, appstoreLink, googleplayLink, Download);
};

}  // namespace Quarn::Pellando
