#pragma once

#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

/// Hands out a value by its key.
template <class Value, class Key>
class IValueProvider {
public:
    virtual ~IValueProvider() = default;

    /// Null when there is none.
    virtual Value* TryProvideValue(Key key) = 0;
};

/// The provider of the player's counters of one kind: `Injected<ICounterProvider<ResourceType>>`.
template <class Key>
using ICounterProvider = IValueProvider<Velto::Common::ObservablePropertyInt, Key>;

}  // namespace Quarn::Pellando
