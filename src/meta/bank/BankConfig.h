#pragma once

#include "engine/scene/Template.h"
#include "meta/economy/InAppBundleConfig.h"

namespace Quarn::Pellando {

/// How the entries of a shelf look.
struct BankConfig {
    Engine::Template itemPrefab;
    Engine::Template packPrefab;
    Engine::Template specialPackPrefab;
    Engine::Template noAdsPackPrefab;
    std::map<BundleType, std::string> pictures;  // a bundle without one keeps its template's

    ENGINE_FIELDS(BankConfig, (), itemPrefab, packPrefab, specialPackPrefab, noAdsPackPrefab, pictures);
};

}  // namespace Quarn::Pellando
