#pragma once

#include "engine/core/Json.h"

#include <string>
#include <vector>

namespace Quarn::Pellando {

/// The resource path of a unit's model.
using AssetReference = std::string;

/// The models from which a level's ordinary ranks take theirs.
struct UnitPool {
    std::vector<AssetReference> assetReferences;

    /// An asset groups its models in lists under any names, so that `$use` of several pools joins them.
    void ReadJson(const Engine::JsonReader& in);
};

}  // namespace Quarn::Pellando
