/*
 * Swaps a button and a countdown as the unlock time passes. Each refresh shows the current state
 * at once, then starts a routine that rewrites the text every real second and finally shows the
 * button.
 */
#include "velto/gui/components/TimeredButton.h"

#include <fmt/format.h>

namespace Velto::GUI {

ENGINE_COMPONENT(TimeredButton);

void TimeredButton::SetUnlockTime(Engine::UtcTime dateTime) {
    unlockDateTime = dateTime;
    UpdateState();
}

void TimeredButton::UpdateState() {
    ShowUnlocked(IsUnlocked());
    // While the component is inactive no routine starts; `OnEnable` comes back here and starts it
    // then.
    if (IsActiveAndEnabled()) {
        countdown = Run(CountDown());
    }
}

void TimeredButton::ShowUnlocked(bool isUnlocked) {
    buttonHolder->SetActive(isUnlocked);
    timerHolder->SetActive(!isUnlocked);
    button->SetInteractable(isUnlocked);
}

Engine::Routine TimeredButton::CountDown() {
    while (!IsUnlocked()) {
        // The remainder drops whole days: with 26 hours left, the text reads 02:00:00.
        const std::chrono::hh_mm_ss left((unlockDateTime - Engine::UtcNow()) % std::chrono::days(1));
        timerText->SetText(
            fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));
        co_await Engine::RealSeconds(1);
    }
    ShowUnlocked(true);
}

}  // namespace Velto::GUI
