#pragma once

#include "engine/core/Describe.h"

#include <map>
#include <string>

namespace Quarn::Pellando {

/// The praise for reaching a certain combo.
struct ComboStreak {
    std::string text;

    ENGINE_FIELDS(ComboStreak, (), text);
};

/// How long a combo lasts and what it is worth. Times are seconds.
struct ComboConfig {
    float comboDuration = 0;  // of a combo of 0
    float comboMinDuration = 0;
    float comboDurationDecreaseStep = 0;
    int maxCombo = 0;
    std::map<int, ComboStreak> comboStreaks;  // by combo

    /// The time that the player has for the next merge.
    float DurationOf(int combo) const {
        return std::max(comboMinDuration, comboDuration - static_cast<float>(combo) * comboDurationDecreaseStep);
    }

    ENGINE_FIELDS(ComboConfig, (), comboDuration, comboMinDuration, comboDurationDecreaseStep, maxCombo, comboStreaks);
};

}  // namespace Quarn::Pellando
