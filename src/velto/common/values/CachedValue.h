#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Velto::Common {

/// A value that is worked out when first read, unless it was set before.
template <class T>
class CachedValue {
public:
    virtual ~CachedValue() = default;

    const T& Value() {
        if (!value) {
            value = CalculateValue();
        }
        return *value;
    }

    void SetValue(T newValue) { value = std::move(newValue); }

protected:
    virtual T CalculateValue() = 0;

private:
    std::optional<T> value;
};

/// A point that starts at the origin.
/// Nothing uses it; a point worked out once from an object's place would derive `CachedValue` as it does.
class CachedTransformPoint : public CachedValue<Engine::Vec3> {
    Engine::Vec3 CalculateValue() override { return Engine::Vec3(0); }
};

}  // namespace Velto::Common
