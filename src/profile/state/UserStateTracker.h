#pragma once

#include "engine/core/Describe.h"
#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(UserState, Loading, Core, Meta);

/// Whether the player is at the board or among the menus. The windows tell it on every focus.
class UserStateTracker {
public:
    UserState CurrentState() const { return state; }

    /// Every listener hears of it, even when it changes nothing.
    void Set(UserState to) { state.SetValue(to); }

    /// The listener takes `(from, to)`.
    Engine::Subscription AddListener(std::function<void(UserState, UserState)> listener) {
        return state.AddListener(std::move(listener));
    }

private:
    Velto::Common::ObservableProperty<UserState> state{UserState::Loading};
};

}  // namespace Quarn::Pellando
