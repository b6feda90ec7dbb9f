#pragma once

#include "profile/counters/Counters.h"
#include "profile/progress/ProfileProgressData.h"

namespace Quarn::Pellando {

/// A progress document that counts goods. It has exactly the entries that its stored form lists.
template <class Key>
class ChangeableProgressData : public ProfileProgressData, public Counters<Key> {
public:
    /// Nobody owes goods. There is no cap here: lives may stand above their maximum after a reward.
    bool BringIntoRange() override {
        bool wasOut = false;
        for (auto& [key, count] : this->valuesByType) {
            wasOut |= KeepWithin(Engine::EnumName(key), count, 0, std::numeric_limits<int>::max());
        }
        return wasOut;
    }
};

}  // namespace Quarn::Pellando
