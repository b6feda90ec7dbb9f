#pragma once

#include "engine/core/JsonMapping.h"
#include "profile/counters/Counters.h"
#include "profile/counters/CurrencyType.h"
#include "profile/counters/ResourceType.h"
#include "profile/local/LocalDocument.h"

namespace Quarn::Pellando {

// Counts that stay on the device. The goods that the player really owns are in the progress documents.

class CurrencyLocalData : public LocalDocument, public Counters<CurrencyType> {
public:
    void OnGenerate() override { ZeroAll(); }

    static constexpr Engine::JsonKey JsonKeys[] = {{"valuesByType", "currencies"}};
    ENGINE_FIELDS(CurrencyLocalData, (), valuesByType);
};

class ResourcesLocalData : public LocalDocument, public Counters<ResourceType> {
public:
    void OnGenerate() override { ZeroAll(); }

    static constexpr Engine::JsonKey JsonKeys[] = {{"valuesByType", "resources"}};
    ENGINE_FIELDS(ResourcesLocalData, (), valuesByType);
};

}  // namespace Quarn::Pellando
