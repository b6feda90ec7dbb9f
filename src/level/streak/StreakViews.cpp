/*
 * Shows the streak in two places, a progress panel and a marker, both fed by the same step from
 * the level progress. Enabling the panel only decides whether it is visible; its bar and text
 * change when the caller asks.
 */
#include "level/streak/StreakViews.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "profile/progress/LevelProgressData.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(StreakVictoryHandler);
ENGINE_COMPONENT(PlayerProgressMarkerPositionSetter);

void StreakVictoryHandler::OnEnable() {
    streakVictoryWindow->SetActive(!levelProgressData->streakVictoryLocked);
}

void StreakVictoryHandler::SetStreakVictoryProgressBar() {
    const int step = levelProgressData->StreakStep();
    streakVictoryProgressBar->SetRange(0, LevelProgressData::StreakSteps);
    streakVictoryProgressBar->SetValue(static_cast<float>(step));
    progressText->SetText(fmt::format("{0}/{1}", step, LevelProgressData::StreakSteps));
}

void PlayerProgressMarkerPositionSetter::OnEnable() {
    const int step = levelProgressData->StreakStep();
    // Step 0 has no anchor, and the index below would fall outside the array.
    if (step == 0) {
        marker->SetActive(false);
    } else {
        const std::array anchors{oneVictory, twoVictory, threeVictory};
        // Step 2 takes index 1, the second anchor; a step above 3 throws.
        marker->SetLocalPosition(anchors.at(step - 1)->LocalPosition());
    }
}

}  // namespace Quarn::Pellando
