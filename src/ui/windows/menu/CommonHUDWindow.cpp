#include "ui/windows/menu/CommonHUDWindow.h"

#include "engine/inject/SignalBus.h"
#include "ui/gui/windows/WindowShower.h"
#include "ui/windows/animation/WindowAnimators.h"
#include "ui/windows/menu/EarnStarsWindow.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(CommonHUDWindow);

std::shared_ptr<Velto::GUI::IWindowAnimator> CommonHUDWindow::GetWindowAnimator() {
    return std::make_shared<MoveToWindowAnimator>(AnimatedRectTransform(), GetCanvasGroup(), *animationConfig);
}

void CommonHUDWindow::Show() {
    WindowBase::Show();
    windowsContainer->ForgetWindowsSequence();
}

void CommonHUDWindow::ShowEarnStarsWindow() {
    windowShower->Show<EarnStarsWindow>(WindowLayer::Foreground);
}

}  // namespace Quarn::Pellando
