#pragma once

#include "engine/core/JsonMapping.h"
#include "foundation/economy/CurrencyType.h"
#include "foundation/economy/ResourceType.h"
#include "profile/counters/Counters.h"
#include "profile/local/LocalDocument.h"

namespace Quarn::Pellando {

// Counts that stay on the device. The goods that the player really owns are in the progress documents, and only
// those are spent.

class CurrencyLocalData : public LocalDocument, public Counters<CurrencyType> {
public:
    void OnGenerate() override { ZeroAll(); }
    bool TrySubtractValue(CurrencyType, int) = delete;

    static constexpr Engine::JsonKey JsonKeys[] = {{"valuesByType", "currencies"}};
    ENGINE_FIELDS(CurrencyLocalData, (), valuesByType);
};

class ResourcesLocalData : public LocalDocument, public Counters<ResourceType> {
public:
    void OnGenerate() override { ZeroAll(); }
    bool TrySubtractValue(ResourceType, int) = delete;

    static constexpr Engine::JsonKey JsonKeys[] = {{"valuesByType", "resources"}};
    ENGINE_FIELDS(ResourcesLocalData, (), valuesByType);
};

}  // namespace Quarn::Pellando
