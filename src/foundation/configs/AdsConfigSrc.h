#pragma once

#include "backend/client/configs/ConfigSrc.h"

namespace Quarn::Pellando {

/// When interstitial ads may show.
struct AdsConfigSrc : Velto::Backend::ConfigSrcOf<AdsConfigSrc> {
    bool interstitialsEnabled = false;
    int interstitialFirstImpressionLevel = 0;  // counted from 0
    int interstitialInterval = 0;              // seconds between two of them
    int interstitialInactivityInterval = 0;    // seconds without a touch before one shows

    ENGINE_FIELDS(AdsConfigSrc, (), interstitialsEnabled, interstitialFirstImpressionLevel, interstitialInterval,
                  interstitialInactivityInterval);
};

}  // namespace Quarn::Pellando
