/*
 * Shows either a button or a countdown, depending on whether a UTC time has passed. Setting the
 * time or enabling the component refreshes the display, and disabling it stops the countdown.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Clock.h"

namespace Velto::GUI {

/// A button that is locked until a moment, with a countdown in its place.
class TimeredButton : public Engine::Component {
public:
    void SetUnlockTime(Engine::UtcTime dateTime);
    // Strictly later: at the very moment itself the button is still locked.
    bool IsUnlocked() const { return Engine::UtcNow() > unlockDateTime; }

private:
    void OnEnable() override { UpdateState(); }
    void OnDisable() override { countdown.Stop(); }

    void UpdateState();
    void ShowUnlocked(bool isUnlocked);
    Engine::Routine CountDown();

    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Object> buttonHolder;
    Engine::Handle<Engine::Object> timerHolder;
    Engine::Handle<Engine::Text> timerText;
    // The earliest time there is, so a button that is never given a time counts as unlocked.
    Engine::UtcTime unlockDateTime = Engine::UtcTime::min();
    Engine::RunningRoutine countdown;

    ENGINE_FIELDS(TimeredButton, (Engine::Component), button, buttonHolder, timerHolder, timerText);
};

}  // namespace Velto::GUI
