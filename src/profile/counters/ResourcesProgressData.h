#pragma once

#include "profile/counters/ChangeableProgressData.h"
#include "profile/counters/ResourceType.h"

namespace Quarn::Pellando {

/// The player's lives and stars. Lives are changed through `LivesChanger`, which keeps them in bounds.
class ResourcesProgressData : public ChangeableProgressData<ResourceType> {
public:
    const Map& Resources() const { return valuesByType; }

    static constexpr Engine::JsonKey JsonKeys[] = {{"valuesByType", "resources"}};
    ENGINE_FIELDS(ResourcesProgressData, (), valuesByType);
};

}  // namespace Quarn::Pellando
