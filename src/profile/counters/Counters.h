#pragma once

#include "velto/common/values/ObservableProperty.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace Quarn::Pellando {

/// Observable counts of goods. A key without an entry is absent: every operation on it does nothing.
template <class Key>
class Counters {
public:
    using Map = std::map<Key, Velto::Common::ObservablePropertyInt>;

    /// The counter itself, which lives as long as its document; null for an absent key.
    Velto::Common::ObservablePropertyInt* TryGetValue(Key key) {
        const auto found = valuesByType.find(key);
        return found == valuesByType.end() ? nullptr : &found->second;
    }

    void SetValue(Key key, int value) {
        if (auto* counter = TryGetValue(key)) {
            counter->SetValue(value);
        }
    }

    /// A negative amount may take the count below 0.
    void AddValue(Key key, int value) { Shift(key, value); }

    /// Changes nothing unless there is enough.
    bool TrySubtractValue(Key key, int value) {
        const auto* counter = TryGetValue(key);
        if (!counter || counter->Value() < value) {
            return false;
        }
        Shift(key, -std::int64_t{value});
        return true;
    }

protected:
    /// Gives every member of the enumeration a count of 0.
    void ZeroAll() {
        for (const auto& member : Engine::EnumMembers<Key>) {
            valuesByType[member.first].SetValue(0);
        }
    }

    Map valuesByType;

private:
    void Shift(Key key, std::int64_t delta) {
        using Limits = std::numeric_limits<int>;
        if (auto* counter = TryGetValue(key)) {
            counter->SetValue(
                static_cast<int>(std::clamp<std::int64_t>(counter->Value() + delta, Limits::min(), Limits::max())));
        }
    }
};

}  // namespace Quarn::Pellando
