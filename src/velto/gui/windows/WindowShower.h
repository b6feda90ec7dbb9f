#pragma once

#include "engine/core/Log.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <set>

namespace Velto::GUI {

template <class Base>
class IResourcesProvider;

/// Opens and closes windows by their class.
class WindowShower {
public:
    /// The live window of that class as it is, or else a new one on the layer. Null, with an error logged, on failure.
    template <std::derived_from<WindowBase> T>
    T* Show(WindowLayer windowLayer) {
        if (T* live = windowsContainer->TryGetWindow<T>()) {
            return live;
        }
        const auto isWanted = [](const WindowBase& window, Engine::TypeId) {
            return dynamic_cast<const T*>(&window) != nullptr;
        };
        return static_cast<T*>(ShowNew(Engine::TypeId::Of<T>(), isWanted, windowLayer));
    }

    /// False when no window of that class is registered.
    template <std::derived_from<WindowBase> T>
    bool Close() {
        WindowBase* window = windowsContainer->TryGetWindow<T>();
        if (window != nullptr) {
            window->Close();
        }
        return window != nullptr;
    }

    /// Closes a window, if it is open, and shows it again when the window that was shown last has closed.
    template <std::derived_from<WindowBase> T>
    void SetAside(WindowLayer windowLayer) {
        if (T* window = windowsContainer->TryGetWindow<T>()) {
            windowsContainer->OnCurrentWindowClose([this, windowLayer] { Show<T>(windowLayer); });
            window->Close();
        }
    }

    // The same by a class that need only be declared, as in `Show(WindowType<BriefingWindow>, Main)`.
    // A window is of the class when it is that class or derives from it, as with the forms above.
    WindowBase* Show(Engine::TypeId type, WindowLayer windowLayer);
    bool Close(Engine::TypeId type);
    void SetAside(Engine::TypeId type, WindowLayer windowLayer);

    /// Shows by class as above and answers the window as the view it implements. A window that does not implement
    /// it is left open as it is, with an error, and answered as null.
    template <class View>
    View* ShowAs(Engine::TypeId type, WindowLayer windowLayer) {
        WindowBase* window = Show(type, windowLayer);
        auto* view = dynamic_cast<View*>(window);
        if (window && !view) {
            Engine::Log::Error("{0} is not a {1}", type.Name(), Engine::TypeName<View>());
        }
        return view;
    }

    /// Only unregisters the window. To close one, call its own `Close`.
    void Close(WindowBase& window) { windowsContainer->Remove(window); }
    void CloseAll();
    /// Only unregisters the other windows: they stay on the screen.
    void CloseAllExcept(const std::set<const WindowBase*>& exceptWindows);
    void OnClosed(WindowBase& windowBase) { windowBase.GetObject().Destroy(); }

private:
    WindowBase* ShowNew(Engine::TypeId type, bool (*isWanted)(const WindowBase&, Engine::TypeId),
                        WindowLayer windowLayer);
    WindowBase* Create(Engine::TypeId type);

    Engine::Injected<WindowBase::Factory> windowFactory;
    Engine::Injected<WindowsContainer> windowsContainer;
    Engine::Injected<IResourcesProvider<WindowBase>> windowsPrefabsProvider;
};

}  // namespace Velto::GUI
