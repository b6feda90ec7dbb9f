/*
 * Compares the app's version with the committed minimum and, if the app is too old, opens the
 * update window without the choice of updating later.
 */
#include "foundation/configs/UpdateAvailabilityReactor.h"

#include "engine/host/Application.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/configs/IUpdateWindow.h"
#include "foundation/configs/MinimumClientVersion.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

class UpdateWindow;

void UpdateAvailabilityReactor::Check() {
    // `Pull` throws when no `MinimumClientVersion` was committed, so the configs must be in the
    // repository before this runs.
    if (!configsRepository->Pull<MinimumClientVersion>()->Excludes(application->Version())) {
        return;
    }
    if (auto* window = windowShower->ShowAs<IUpdateWindow>(Velto::GUI::WindowType<UpdateWindow>,
                                                           Velto::GUI::WindowLayer::Foreground)) {
        window->Init(/*allowUpdateLater=*/false);
    }
}

}  // namespace Quarn::Pellando
