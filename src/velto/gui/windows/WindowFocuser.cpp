/*
 * Follows the container's add and remove events and moves the focus through FocusLast to the
 * newest listed window.
 */
#include "velto/gui/windows/WindowFocuser.h"

#include "velto/gui/windows/WindowsContainer.h"

namespace Velto::GUI {

void WindowFocuser::Initialize() {
    subscriptions += windowsContainer->OnWindowAdd.Subscribe(this, &WindowFocuser::OnWindowAdd);
    subscriptions += windowsContainer->OnWindowRemove.Subscribe(this, &WindowFocuser::OnWindowRemove);
}

void WindowFocuser::OnWindowAdd(WindowLayer layer, WindowBase& window) {
    if (layer != WindowLayer::MainOverlay) {
        openedWindows.emplace_back(window);
        FocusLast();
    }
}

void WindowFocuser::OnWindowRemove(WindowBase& window) {
    window.Defocus();
    // An overlay was never listed, so its removal leaves the focus where it is.
    if (std::erase(openedWindows, Engine::Handle<WindowBase>(window)) > 0) {
        FocusLast();
    }
}

void WindowFocuser::FocusLast() {
    if (currentFocusedWindow) {
        currentFocusedWindow->Defocus();
    }
    // An empty handle stands for a window destroyed without being removed; it must go before
    // back() is read.
    std::erase(openedWindows, Engine::Handle<WindowBase>());
    if (!openedWindows.empty()) {
        currentFocusedWindow = openedWindows.back();
        currentFocusedWindow->Focus();
        OnWindowFocus.Invoke(*currentFocusedWindow);
    }
}

}  // namespace Velto::GUI
