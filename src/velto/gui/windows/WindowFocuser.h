#pragma once

#include "engine/inject/Lifecycle.h"
#include "velto/gui/windows/WindowBase.h"

namespace Velto::GUI {

/// Keeps the focus on the newest open window. Overlays never take it.
class WindowFocuser : public Engine::IInitializable {
public:
    void Initialize() override;

    Engine::Event<WindowBase&> OnWindowFocus;

private:
    void OnWindowAdd(WindowLayer layer, WindowBase& window);
    void OnWindowRemove(WindowBase& window);
    void FocusLast();

    Engine::Injected<WindowsContainer> windowsContainer;
    std::vector<Engine::Handle<WindowBase>> openedWindows;  // oldest first
    Engine::Handle<WindowBase> currentFocusedWindow;
    Engine::Subscriptions subscriptions;
};

}  // namespace Velto::GUI
