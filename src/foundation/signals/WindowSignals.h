#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace Velto::Backend {
struct LeaderboardData;
}

namespace Velto::GUI {
class WindowBase;
}

namespace Quarn::Pellando {

struct OnWindowShowSignal {
    std::string windowName;
    std::string source;  // what opened it, such as "press" or "trigger"
};

/// Only for the windows that interrupt or end a level.
struct WindowOpenedSignal {
    Engine::Handle<Velto::GUI::WindowBase> openedWindow;
};

struct WindowClosedSignal {
    Engine::Handle<Velto::GUI::WindowBase> closedWindow;
};

struct CloseTaskWindowSignal {};
struct CloseMainMenuWindowSignal {};

struct LeaderboardListChangeSignal {
    std::shared_ptr<const Velto::Backend::LeaderboardData> leaderboardData;  // null while there is no list
};

// Cues from the reward window's animation.
struct OnRewardWindowInitSignal {};
struct ConfettiSignal {};
struct RewardExplosionSignal {};
struct RewardShineSignal {};

}  // namespace Quarn::Pellando
