#pragma once

namespace Quarn::Pellando {

struct ApplicationFocusSignal {
    bool hasFocus = false;
};

struct ApplicationPauseSignal {
    bool isPause = false;
};

/// Follows the pause signal: the game is in the background, from where it may never return.
struct AppSoftLockedSignal {
    bool hasSoftLocked = false;
};

struct ApplicationQuitSignal {};

struct FpsSignal {
    int fps = 0;
};

}  // namespace Quarn::Pellando
