#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "velto/common/values/ObservableProperty.h"

namespace Velto::GUI {
class WindowFocuser;
}

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(UserState, Loading, Core, Meta);

/// Tells by the focused window whether the player is at the board or among the menus.
class UserStateTracker : public Engine::IInitializable {
public:
    void Initialize() override;

    UserState CurrentState() const { return state; }

    /// The listener takes `(from, to)`, and hears of every focus, even one that changes nothing.
    Engine::Subscription AddListener(std::function<void(UserState, UserState)> listener) {
        return state.AddListener(std::move(listener));
    }

private:
    Engine::Injected<Velto::GUI::WindowFocuser> windowFocuser;
    Velto::Common::ObservableProperty<UserState> state{UserState::Loading};
    Engine::Subscription focus;
};

}  // namespace Quarn::Pellando
