/*
 * Runs the placeholder ad's countdown frame by frame, then marks it as watched and swaps the skip
 * button for the close button.
 */
#include "sandbox/ads/SandboxAd.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Clock.h"

#include <fmt/format.h>

namespace Sandbox {

ENGINE_COMPONENT(SandboxAd);

Engine::Routine SandboxAd::CountDown(bool isRewarded) {
    skipButton->SetActive(isRewarded);
    for (float shown = 0; shown < seconds; shown += Engine::UnscaledDeltaTime()) {
        // Rounded up: 3.5 seconds left read as 4. With seconds at 0 the loop, and so the division
        // below, is not reached.
        status->SetText(fmt::format("{} in {}", isRewarded ? "Reward" : "Continue", std::ceil(seconds - shown)));
        progress->SetValue(shown / seconds);
        co_await Engine::NextFrame();
    }

    watched = true;
    status->SetText(isRewarded ? "Reward earned!" : "Thanks for watching!");
    progress->SetValue(1);
    skipButton->SetActive(false);
    closeButton->SetActive(true);
}

}  // namespace Sandbox
