#include "ui/windows/tutorial/TutorialWindow.h"

#include "engine/canvas/controls/Button.h"
#include "ui/windows/tutorial/ButtonPointer.h"

namespace Quarn::Pellando {

using Engine::Object;
using Engine::RectTransform;
using Velto::GUI::WindowState;

ENGINE_COMPONENT(TutorialWindow);

namespace {

/// An empty rectangle under `parent` that lies there as `model` does in its own parent.
Object& AddBlankLike(Object& model, Object& parent) {
    const RectTransform& from = RectTransform::Of(model);
    Object& blank = parent.CreateChild("Blank");
    RectTransform& rect = RectTransform::Of(blank);
    rect.SetPivot(from.Pivot());
    rect.SetAnchors(from.AnchorMin(), from.AnchorMax());
    rect.SetAnchoredPosition(from.AnchoredPosition());
    rect.SetSizeDelta(from.SizeDelta());
    blank.SetLocalScale(model.LocalScale());
    return blank;
}

}  // namespace

void TutorialWindow::Setup(Engine::Button& button, std::string text, Callback onPressed) {
    target = button;
    targetWindow = button.GetObject().GetComponentInParent<WindowBase>();
    description = std::move(text);
    callback = std::move(onPressed);
    tip->SetActive(false);
}

void TutorialWindow::UpdateData() {
    if (!IsTargetLost()) {
        SetupExit(*target);
        SetupTip(description);
    }
}

void TutorialWindow::Show() {
    WindowBase::Show();
    opening = StateChanged.Subscribe([this](WindowState state) {
        if (state == WindowState::Opened) {
            UpdateData();
        }
    });
}

void TutorialWindow::Close() {
    opening.Reset();
    ReturnTarget();
    WindowBase::Close();
}

void TutorialWindow::Update() {
    // The button is the only way out, so the cover must not outlast it.
    if (CurrentState() == WindowState::Opened && IsTargetLost()) {
        Close();
    }
}

bool TutorialWindow::IsTargetLost() const {
    return !target || !target->IsInteractable() || !target->GetObject().IsActiveInHierarchy() || !targetWindow ||
           targetWindow->CurrentState() != WindowState::Opened;
}

void TutorialWindow::SetupExit(Engine::Button& exit) {
    Object& button = exit.GetObject();
    Object& previousParent = *button.Parent();
    // Without it, a layout group would close the gap.
    standIn = AddBlankLike(button, previousParent);
    standIn->SetSiblingIndex(button.SiblingIndex());
    button.SetParent(CopyLayout(previousParent), true);
    exitClick = exit.Clicked.Subscribe(this, &TutorialWindow::HandleExitClick);
}

void TutorialWindow::SetupTip(const std::string& text) {
    tip->SetActive(true);
    tip->SetTarget(target->GetRectTransform());
    tip->SetText(text);
}

/// Repeats the rectangles from the window's root down to `ancestor`, so that the button stays anchored as it was.
Object& TutorialWindow::CopyLayout(Object& ancestor) {
    if (ancestor.GetComponent<WindowBase>()) {
        return *buttonContainer;
    }
    Object* parent = ancestor.Parent();
    return AddBlankLike(ancestor, parent ? CopyLayout(*parent) : *buttonContainer);
}

void TutorialWindow::HandleExitClick() {
    ReturnTarget();
    if (const Callback pressed = std::exchange(callback, {})) {
        pressed(*this);
    }
}

void TutorialWindow::ReturnTarget() {
    exitClick.Reset();
    const Engine::Handle<Object> place = std::exchange(standIn, {});
    if (!place) {
        return;
    }
    if (target) {
        // Its own pose, not the one on the screen: what it belongs to may be in the middle of a pulse.
        Object& button = target->GetObject();
        button.SetParent(*place->Parent(), true);
        button.SetLocalPosition(place->LocalPosition());
        button.SetLocalScale(place->LocalScale());
        button.SetSiblingIndex(place->SiblingIndex());
    }
    place->SetActive(false);
    place->Destroy();
}

}  // namespace Quarn::Pellando
