#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"

#include <fmt/format.h>

namespace Velto::Common {

/// A value that tells its listeners whenever it is set. In JSON it is `{"value": 3}`; reading that tells nobody.
template <class T>
class ObservableProperty {
public:
    using OnPropertyChangeEvent = Engine::Event<T, T>;

    ObservableProperty() = default;
    explicit ObservableProperty(T initial) : value(initial) {}

    /// A copy starts without listeners.
    ObservableProperty(const ObservableProperty& other) : value(other.value) {}
    ObservableProperty(ObservableProperty&&) noexcept = default;

    /// Sets the value and keeps the listeners.
    ObservableProperty& operator=(const ObservableProperty& other) {
        SetValue(other.value);
        return *this;
    }

    T Value() const { return value; }
    operator T() const { return value; }

    /// Notifies even if nothing changes. Listeners run before the store, so they still read the old value.
    void SetValue(T to) {
        OnPropertyChange.Invoke(value, to);
        value = to;
    }

    /// The listener takes `(from, to)`, or nothing; or give an object and its method.
    template <class... Listener>
    Engine::Subscription AddListener(Listener... listener) {
        return OnPropertyChange.Subscribe(std::move(listener)...);
    }

    /// Unlike dropping the subscription, this lets a notification that is under way reach the listener.
    void RemoveListener(Engine::Subscription& subscription) { subscription.ResetAfterNotification(); }

    std::string ToString() const {
        if constexpr (std::same_as<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_enum_v<T>) {
            return Engine::EnumName(value);
        } else {
            return fmt::to_string(value);
        }
    }

    OnPropertyChangeEvent OnPropertyChange;

private:
    T value{};

    ENGINE_FIELDS(ObservableProperty, (), value);
};

using ObservablePropertyInt = ObservableProperty<int>;
using ObservablePropertyBool = ObservableProperty<bool>;
using ObservablePropertyFloat = ObservableProperty<float>;

}  // namespace Velto::Common
