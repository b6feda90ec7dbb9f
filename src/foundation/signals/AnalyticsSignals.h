#pragma once

#include "engine/core/TypeId.h"

namespace Engine {
struct DeepLink;
}

namespace Quarn::Pellando {

struct DeepLinkSignal {
    const Engine::DeepLink& eventsArgs;
};

/// A window has closed.
struct WindowTimeSpentSignal {
    Engine::TypeId windowType;
    float timeSpent = 0;  // seconds
};

}  // namespace Quarn::Pellando
