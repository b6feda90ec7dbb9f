#include "foundation/configs/UpdateAvailabilityReactor.h"

#include "engine/host/Application.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/configs/MinimumClientVersion.h"
#include "ui/windows/notices/UpdateWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

void UpdateAvailabilityReactor::Check() {
    if (!configsRepository->Pull<MinimumClientVersion>()->Excludes(application->Version())) {
        return;
    }
    if (auto* window = windowShower->Show<UpdateWindow>(Velto::GUI::WindowLayer::Foreground)) {
        window->Init(/*allowUpdateLater=*/false);
    }
}

}  // namespace Quarn::Pellando
