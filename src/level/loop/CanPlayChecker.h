#pragma once

#include "engine/inject/Injected.h"
#include "foundation/economy/ResourceType.h"
#include "profile/counters/IValueProvider.h"

namespace Velto::GUI {
class WindowShower;
}  // namespace Velto::GUI

namespace Quarn::Pellando {

/// A level starts only with a life left.
class CanPlayChecker {
public:
    /// With a life, runs the action now and answers true. Without one it offers lives, and the action runs if the
    /// player takes them: by then the window that asked is gone, so the action must not refer to it.
    bool Check(std::function<void()> onSuccess = {});

private:
    bool HasLife() const;

    Engine::InjectedOptional<ICounterProvider<ResourceType>> valueProvider;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
};

}  // namespace Quarn::Pellando
