#pragma once

#include "foundation/economy/ResourceType.h"
#include "profile/counters/ChangeableProgressData.h"

namespace Quarn::Pellando {

/// The player's lives and stars. Lives are changed through `LivesChanger`, which keeps them in bounds.
class ResourcesProgressData : public ChangeableProgressData<ResourceType> {
public:
    const Map& Resources() const { return valuesByType; }

    static constexpr Engine::JsonKey JsonKeys[] = {{"valuesByType", "resources"}};
    ENGINE_FIELDS(ResourcesProgressData, (), valuesByType);
};

}  // namespace Quarn::Pellando
