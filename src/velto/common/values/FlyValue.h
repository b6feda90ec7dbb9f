#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"

namespace Velto::Common {

/// An asset that holds a run-time value, which starts from the designer's whenever the asset is loaded.
template <class T>
class FlyValueBase {
public:
    T CurrentValue() const { return currentValue; }

    /// Stores first and notifies afterwards: the other way round from `ObservableProperty`.
    void SetCurrentValue(T value) {
        currentValue = value;
        OnValueChanged.Invoke(value);
    }

    void AfterRead() { currentValue = startValue; }

    Engine::Event<T> OnValueChanged;

private:
    T startValue{};
    T currentValue{};

    ENGINE_FIELDS(FlyValueBase, (), startValue);
};

using FlyInt = FlyValueBase<int>;
using FlyFloat = FlyValueBase<float>;

}  // namespace Velto::Common
