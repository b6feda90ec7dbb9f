#pragma once

#include "engine/canvas/CanvasElement.h"
#include "velto/gui/windows/IWindowAnimator.h"
#include "velto/gui/windows/WindowLayer.h"

namespace Engine {
template <class T>
class TemplateFactory;
}

namespace Velto::GUI {

class UserInterfaceConfig;
class WindowShower;
class WindowsContainer;

ENGINE_DEFINE_ENUM(WindowState, Opening, Opened, Closing, Closed);

/// Base of every window: the component on the root of a window's template. `WindowShower` makes and shows it; once
/// closed it plays its way out and destroys itself. An override calls the operation it overrides.
class WindowBase : public Engine::Component {
public:
    using Factory = Engine::TemplateFactory<WindowBase>;

    ~WindowBase() override;

    WindowState CurrentState() const { return currentState; }
    Engine::RectTransform& GetRectTransform() const { return Engine::RectTransform::Of(GetObject()); }
    /// What the animator moves: the safe area, unless the template names another rectangle; without either, the
    /// window's own.
    Engine::RectTransform& AnimatedRectTransform() const {
        return animatedRectTransform ? *animatedRectTransform : GetRectTransform();
    }

    /// Before the window is put on its layer.
    virtual void Initialize();
    virtual void Focus() {}
    virtual void Defocus() {}
    /// The window leaves the registry at once, and the screen when its animation has ended.
    virtual void Close();
    virtual void Show();

    Engine::Event<WindowState> StateChanged;
    Engine::Event<> OnClose;

protected:
    /// An animator that is a component of the window is handed over with `Engine::Share`.
    virtual std::shared_ptr<IWindowAnimator> GetWindowAnimator();

    Engine::CanvasGroup& GetCanvasGroup() const { return RequireComponent<Engine::CanvasGroup>(); }

    Engine::Injected<WindowShower> windowShower;
    Engine::Injected<UserInterfaceConfig> userInterfaceConfig;
    Engine::Injected<WindowsContainer> windowsContainer;
    Engine::Injected<Engine::RoutineScheduler> scheduler;

private:
    void SetState(WindowState state);
    void FinishClosing();

    Engine::Handle<Engine::RectTransform> animatedRectTransform;
    WindowState currentState = WindowState::Opening;
    std::shared_ptr<IWindowAnimator> windowAnimator;
    Engine::RunningRoutine removal;

    ENGINE_FIELDS(WindowBase, (Engine::Component), animatedRectTransform, Close);
};

/// Whether the window's class is `type` or derives from it; `type` need only be declared.
inline bool IsA(const WindowBase& window, Engine::TypeId type) {
    return Engine::IsInstanceOf(window, type);
}

}  // namespace Velto::GUI
