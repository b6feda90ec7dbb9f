#pragma once

#include "level/tutorial/ITutorialWindow.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class Button;
}

namespace Quarn::Pellando {

class ButtonPointer;

/// Covers the screen, and borrows one button from the window below so that nothing else can be pressed.
class TutorialWindow : public Velto::GUI::WindowBase, public ITutorialWindow {
public:
    void Setup(Engine::Button& button, std::string text, Callback onPressed) override;
    void UpdateData() override;

    void Show() override;
    void Close() override;

private:
    void Update() override;
    bool IsTargetLost() const;
    void SetupExit(Engine::Button& exit);
    void SetupTip(const std::string& text);
    Engine::Object& CopyLayout(Engine::Object& ancestor);
    void HandleExitClick();
    void ReturnTarget();

    Engine::Handle<ButtonPointer> tip;
    Engine::Handle<Engine::Object> buttonContainer;

    Engine::Handle<Engine::Button> target;
    Engine::Handle<WindowBase> targetWindow;
    std::string description;
    Callback callback;
    Engine::Handle<Engine::Object> standIn;  // keeps the button's place in its own window
    Engine::Subscription opening;
    Engine::Subscription exitClick;

    ENGINE_FIELDS(TutorialWindow, (Velto::GUI::WindowBase), tip, buttonContainer);
};

}  // namespace Quarn::Pellando
