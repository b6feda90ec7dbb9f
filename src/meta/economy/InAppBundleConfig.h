#pragma once

#include "engine/core/Describe.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(BundleType, inapp0_99, inapp4_99, inapp9_99, inapp19_99, inapp39_99, inapp79_99, pack0_99, pack1_99,
                   pack6_99, pack12_99, pack24_99, pack49_99, pack99_99, noads3_99, noads1_4_99, noads1_3_99, offer1_99,
                   offer2_99);

/// The store's product id for each of the game's bundles.
class InAppBundleConfig {
public:
    std::optional<std::string> GetBundle(BundleType type) const;
    std::optional<BundleType> GetBundleType(const std::string& productId) const;
    std::vector<std::string> GetAllConsumables() const;
    std::vector<std::string> GetAllNonConsumables() const;

private:
    std::map<BundleType, std::string> map;
    std::map<BundleType, std::string> nonConsumable;  // a restore grants these again, so they must hold no coins

    ENGINE_FIELDS(InAppBundleConfig, (), map, nonConsumable);
};

}  // namespace Quarn::Pellando
