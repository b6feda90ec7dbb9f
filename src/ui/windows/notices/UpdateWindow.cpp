/*
 * Opens the Google Play link through the application and leaves the window open.
 */
#include "ui/windows/notices/UpdateWindow.h"

#include "engine/host/Application.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(UpdateWindow);

void UpdateWindow::Download() {
    application->OpenUrl(googleplayLink);
}

}  // namespace Quarn::Pellando
