/*
 * Holds the open windows by concrete class, the layer objects under the canvas, and one follow-up
 * action per window name. Add prepares a window, moves it to its layer and registers it, and
 * Remove takes it out; both tell their subscribers last. For a sequence, a window's Show records
 * its name, OnCurrentWindowClose files an action under that name, and OnClose runs it.
 */
#include "velto/gui/windows/WindowsContainer.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "velto/gui/RectTransformExtension.h"

namespace Velto::GUI {

WindowsContainer::WindowsContainer(Engine::Canvas& mainCanvas) : transform(mainCanvas.GetObject()) {
    for (const auto& [layer, name] : Engine::EnumMembers<WindowLayer>) {
        Engine::Object& object = transform->CreateChild(std::string(name));
        object.SetLayer("UI");
        RectTransformExtension::StretchToParent(Engine::RectTransform::Of(object));
        layers[layer] = object;
    }
}

void WindowsContainer::Add(WindowLayer windowLayer, WindowBase& window) {
    if (ContainsKey(typeid(window))) {
        return;
    }
    const auto layer = layers.find(windowLayer);
    if (layer == layers.end()) {
        Engine::Log::Error("Couldn't get layer: {0}", Engine::EnumName(windowLayer));
        return;
    }
    window.Initialize();
    window.GetObject().SetParent(*layer->second);
    // Has to follow the reparenting, because the window is stretched to the layer that is now its
    // parent.
    RectTransformExtension::StretchToParent(window.GetRectTransform());
    window.GetRectTransform().LayOut();
    // Registered before the event, so that handlers can already look the window up.
    windows[typeid(window)] = window;
    OnWindowAdd.Invoke(windowLayer, window);
}

void WindowsContainer::Remove(WindowBase& window) {
    // A window that is closed a second time must not take its successor of the same class with it.
    if (TryGetWindow(typeid(window)) == &window) {
        windows.erase(typeid(window));
        OnWindowRemove.Invoke(window);
    }
}

WindowBase* WindowsContainer::TryGetWindow(std::type_index key) const {
    const auto found = windows.find(key);
    // A window destroyed without being removed leaves an empty handle, which counts as absent.
    return found != windows.end() ? found->second.Get() : nullptr;
}

WindowBase* WindowsContainer::TryGetWindow(Engine::TypeId type) const {
    for (const auto& [key, window] : windows) {
        if (window && Engine::ClassOf(*window) == type) {
            return window.Get();
        }
    }
    return nullptr;
}

std::vector<WindowBase*> WindowsContainer::Windows() const {
    std::vector<WindowBase*> live;
    for (const auto& [type, window] : windows) {
        if (window) {
            live.push_back(window.Get());
        }
    }
    // The layer counts first, then the place within it: a window at (0, 3) comes before one at (1,
    // 0).
    std::ranges::sort(live, {}, [](const WindowBase* window) {
        return std::pair(window->GetObject().Parent()->SiblingIndex(), window->GetObject().SiblingIndex());
    });
    return live;
}

void WindowsContainer::OnCurrentWindowClose(std::function<void()> action) {
    // A second action filed for the same window name replaces the first.
    onCloseActions[currentWindowName] = std::move(action);
}

void WindowsContainer::OnClose(const std::string& windowName) {
    if (windowName != currentWindowName) {
        return;
    }
    // Taken out first, because the action may file another or forget them all.
    if (const auto entry = onCloseActions.extract(windowName); entry && entry.mapped()) {
        entry.mapped()();
    }
}

}  // namespace Velto::GUI
