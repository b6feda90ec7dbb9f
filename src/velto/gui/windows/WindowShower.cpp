/*
 * Finds or creates a window by its class and takes it through registration to its opening. Show
 * answers a registered window first and otherwise goes to ShowNew, where Create loads the template
 * and the container's Add puts the window on a layer. Closing by class goes to the window's own
 * Close, which comes back here to unregister it and later to destroy it.
 */
#include "velto/gui/windows/WindowShower.h"

#include "engine/core/Log.h"
#include "engine/scene/Factories.h"
#include "velto/gui/windows/WindowsPrefabsProvider.h"

namespace Velto::GUI {

void WindowShower::CloseAll() {
    // Windows() hands out a list of its own, so each Close may erase from the registry during the
    // loop.
    for (WindowBase* window : windowsContainer->Windows()) {
        window->Close();
    }
}

void WindowShower::CloseAllExcept(const std::set<const WindowBase*>& exceptWindows) {
    for (WindowBase* window : windowsContainer->Windows()) {
        if (!exceptWindows.contains(window)) {
            Close(*window);
        }
    }
}

WindowBase* WindowShower::Show(Engine::TypeId type, WindowLayer windowLayer) {
    if (WindowBase* live = windowsContainer->TryGetWindow(type)) {
        return live;
    }
    return ShowNew(type, &IsA, windowLayer);
}

bool WindowShower::Close(Engine::TypeId type) {
    WindowBase* window = windowsContainer->TryGetWindow(type);
    if (window != nullptr) {
        window->Close();
    }
    return window != nullptr;
}

void WindowShower::SetAside(Engine::TypeId type, WindowLayer windowLayer) {
    if (WindowBase* window = windowsContainer->TryGetWindow(type)) {
        // The action keeps the type and the layer rather than the window, which closing destroys.
        windowsContainer->OnCurrentWindowClose([this, type, windowLayer] { Show(type, windowLayer); });
        window->Close();
    }
}

WindowBase* WindowShower::ShowNew(Engine::TypeId type, bool (*isWanted)(const WindowBase&, Engine::TypeId),
                                  WindowLayer windowLayer) {
    WindowBase* window = Create(type);
    if (window == nullptr) {
        return nullptr;
    }
    if (isWanted(*window, type)) {
        windowsContainer->Add(windowLayer, *window);
    } else {
        Engine::Log::Error("Couldn't cast {0} as {1}", window->GetObject().Name(), Engine::Unqualified(type.Name()));
    }
    // Add reports nothing: a window still directly on the canvas was of the wrong class, a
    // duplicate or without a layer.
    if (window->GetObject().Parent() == &windowsContainer->MainCanvas()) {
        window->GetObject().Destroy();  // no layer has taken it
        return nullptr;
    }
    // Add has run Initialize by now, which makes the animator that Show needs.
    window->Show();
    return window;
}

WindowBase* WindowShower::Create(Engine::TypeId type) {
    const auto prefab = windowsPrefabsProvider->TryGetResource(type);
    if (!prefab) {
        Engine::Log::Error("Couldn't find prefab of type {}", Engine::Unqualified(type.Name()));
        return nullptr;
    }
    // It is born on the canvas, so that its components wake at their real sizes and places.
    WindowBase* window = nullptr;
    Engine::CallLogged([&] { window = &windowFactory->Create(*prefab, &windowsContainer->MainCanvas()); });
    return window;
}

}  // namespace Velto::GUI
