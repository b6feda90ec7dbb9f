#include "velto/gui/windows/WindowBase.h"

#include "velto/gui/components/UISafeArea.h"
#include "velto/gui/windows/FadeWindowAnimator.h"
#include "velto/gui/windows/WindowShower.h"

namespace Velto::GUI {

ENGINE_COMPONENT(WindowBase);

WindowBase::~WindowBase() {
    if (windowAnimator) {
        windowAnimator->Kill();
    }
}

void WindowBase::Initialize() {
    // A template that names no rectangle has its content under the safe area that the kit gives it. One without
    // a safe area is moved and faded as a whole.
    if (!animatedRectTransform) {
        if (const UISafeArea* safeArea = GetObject().GetComponentInChildren<UISafeArea>()) {
            animatedRectTransform = Engine::RectTransform::Of(safeArea->GetObject());
        }
    }
    // The content is drawn as one picture, which is mended where it changes: a window at rest costs about as much as
    // laying that over what lies behind it, and one that fades or grows is scaled and faded as one.
    Engine::Object& content = AnimatedRectTransform().GetObject();
    if (content.GetComponent<Engine::CanvasLayer>() == nullptr) {
        content.AddComponent<Engine::CanvasLayer>();
    }
    GetObject().SetLocalScale(Engine::Vec3(0));
    windowAnimator = GetWindowAnimator();
}

std::shared_ptr<IWindowAnimator> WindowBase::GetWindowAnimator() {
    return std::make_shared<FadeWindowAnimator>(*scheduler, AnimatedRectTransform(), *userInterfaceConfig,
                                                GetCanvasGroup());
}

void WindowBase::Show() {
    SetState(WindowState::Opening);
    windowAnimator->Show([this] { SetState(WindowState::Opened); });
    windowsContainer->RememberCurrentWindowName(GetObject().Name());
}

void WindowBase::Close() {
    OnClose.Invoke();
    if (!GetObject().IsBeingDestroyed()) {
        windowsContainer->OnClose(GetObject().Name());
        GetCanvasGroup().SetInteractable(false);
        SetState(WindowState::Closing);
        windowAnimator->Hide([this] { FinishClosing(); });
    }
    windowShower->Close(*this);
}

void WindowBase::SetState(WindowState state) {
    currentState = state;
    StateChanged.Invoke(state);
}

void WindowBase::FinishClosing() {
    SetState(WindowState::Closed);
    removal = scheduler->Run(Engine::After(Engine::NextFrame(), [this] { windowShower->OnClosed(*this); }));
}

}  // namespace Velto::GUI
