#pragma once

#include "engine/core/Describe.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
    /// Under the combo that reaches each, in the designer's order: the message counts the first and the last.
    std::vector<std::pair<int, ComboStreak>> comboStreaks;

    /// The time that the player has for the next merge.
    float DurationOf(int combo) const {
        return std::max(comboMinDuration, comboDuration - static_cast<float>(combo) * comboDurationDecreaseStep);
    }

    /// The first streak listed for that combo, if any.
    const ComboStreak* FindStreak(int combo) const {
        const auto found = std::ranges::find(comboStreaks, combo, &std::pair<int, ComboStreak>::first);
        return found != comboStreaks.end() ? &found->second : nullptr;
    }

    ENGINE_FIELDS(ComboConfig, (), comboDuration, comboMinDuration, comboDurationDecreaseStep, maxCombo, comboStreaks);
};

}  // namespace Quarn::Pellando
