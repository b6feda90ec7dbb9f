#pragma once

#include "velto/gui/windows/WindowBase.h"

#include <map>
#include <typeindex>

namespace Engine {
class Canvas;
}

namespace Velto::GUI {

/// The registry of live windows, at most one of each concrete class, and the layers that they lie on.
class WindowsContainer {
public:
    explicit WindowsContainer(Engine::Canvas& mainCanvas);

    void Add(WindowLayer windowLayer, WindowBase& window);
    void Remove(WindowBase& window);

    /// A window is found by its own class only, never by a base.
    template <class T>
    T* TryGetWindow() const {
        return static_cast<T*>(TryGetWindow(typeid(T)));
    }

    template <class T>
    bool Contains() const {
        return ContainsKey(typeid(T));
    }

    WindowBase* TryGetWindow(std::type_index key) const;
    /// The same by a class that need only be declared: `TryGetWindow(Engine::TypeId::Of<TutorialWindow>())`.
    WindowBase* TryGetWindow(Engine::TypeId type) const;
    bool Contains(Engine::TypeId type) const { return TryGetWindow(type) != nullptr; }
    bool ContainsKey(std::type_index key) const { return TryGetWindow(key) != nullptr; }

    /// From the back to the front.
    std::vector<WindowBase*> Windows() const;
    Engine::Object& MainCanvas() const { return *transform; }

    // A sequence of windows: the opener shows the next window and files what is to happen when that one closes.
    void RememberCurrentWindowName(std::string name) { currentWindowName = std::move(name); }
    void OnCurrentWindowClose(std::function<void()> action);
    void ForgetWindowsSequence() { onCloseActions.clear(); }
    /// Runs the action filed for a window, unless another window has been shown since.
    void OnClose(const std::string& windowName);

    Engine::Event<WindowLayer, WindowBase&> OnWindowAdd;
    Engine::Event<WindowBase&> OnWindowRemove;

private:
    std::map<std::type_index, Engine::Handle<WindowBase>> windows;
    std::map<WindowLayer, Engine::Handle<Engine::Object>> layers;
    Engine::Handle<Engine::Object> transform;
    std::map<std::string, std::function<void()>> onCloseActions;
    std::string currentWindowName;
};

}  // namespace Velto::GUI
