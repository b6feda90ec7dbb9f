#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class Application;
}

namespace Quarn::Pellando {

/// Says what went wrong, in the words of whoever opens it.
class ErrorWindow : public Velto::GUI::WindowBase {
public:
    ErrorWindow& SetErrorText(std::string text);
    /// Adds to what its button does.
    ErrorWindow& AddListener(std::function<void()> action);

private:
    Engine::Handle<Engine::Text> message;
    Engine::Handle<Engine::Button> button;

    ENGINE_FIELDS(ErrorWindow, (Velto::GUI::WindowBase), message, button);
};

/// The backend cannot be reached.
class NoInternetConnectionWindow : public Velto::GUI::WindowBase {
    ENGINE_FIELDS(NoInternetConnectionWindow, (Velto::GUI::WindowBase));
};

/// No ad came while the player waited for one.
class NoAdsAvailableWindow : public Velto::GUI::WindowBase {
    ENGINE_FIELDS(NoAdsAvailableWindow, (Velto::GUI::WindowBase));
};

/// Ends the game, for the player to start it again.
class RestartRequiredWindow : public Velto::GUI::WindowBase {
public:
    void SetText(std::string text) { messageText->SetText(std::move(text)); }
    void RestartApp();

private:
    Engine::Injected<Engine::Application> application;
    Engine::Handle<Engine::Text> messageText;

    ENGINE_FIELDS(RestartRequiredWindow, (Velto::GUI::WindowBase), messageText, RestartApp);
};

}  // namespace Quarn::Pellando
