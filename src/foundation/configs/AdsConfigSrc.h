#pragma once

#include "velto/backend/configs/ConfigSrc.h"

#include <fmt/format.h>

namespace Quarn::Pellando {

/// When interstitial ads may show.
struct AdsConfigSrc : Velto::Backend::ConfigSrcOf<AdsConfigSrc> {
    bool interstitialsEnabled = false;
    int interstitialFirstImpressionLevel = 0;  // counted from 0
    int interstitialInterval = 0;              // seconds between two of them
    int interstitialInactivityInterval = 0;    // seconds without a touch before one shows

    /// Without a pause between them, interstitials would follow each other at every chance.
    std::optional<std::string> FindFault(Engine::Resources&) const override {
        if (interstitialsEnabled && (interstitialInterval <= 0 || interstitialInactivityInterval <= 0)) {
            return fmt::format("an interstitial every {} s, or after {} s without a touch, leaves no pause",
                               interstitialInterval, interstitialInactivityInterval);
        }
        return std::nullopt;
    }

    ENGINE_FIELDS(AdsConfigSrc, (), interstitialsEnabled, interstitialFirstImpressionLevel, interstitialInterval,
                  interstitialInactivityInterval);
};

}  // namespace Quarn::Pellando
