/*
 * Fills in the error notice and quits the game for the restart notice; the error setters return
 * the window, so calls can be chained.
 */
#include "ui/windows/notices/Notices.h"

#include "engine/host/Application.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(ErrorWindow);
ENGINE_COMPONENT(NoInternetConnectionWindow);
ENGINE_COMPONENT(NoAdsAvailableWindow);
ENGINE_COMPONENT(RestartRequiredWindow);

ErrorWindow& ErrorWindow::SetErrorText(std::string text) {
    message->SetText(std::move(text));
    return *this;
}

ErrorWindow& ErrorWindow::AddListener(std::function<void()> action) {
    // Handed to Keep, so the subscription outlasts this call.
    Keep(button->Clicked.Subscribe(std::move(action)));
    return *this;
}

void RestartRequiredWindow::RestartApp() {
    application->Quit();
}

}  // namespace Quarn::Pellando
