/*
 * Decides once per enabling whether a button is usable, then sets the button, its lock icon and
 * one object list from that one answer. The level is not watched, so a change shows at the next
 * enabling.
 */
#include "level/boosters/BoostersLocker.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "level/boosters/BoostersLockConfig.h"
#include "profile/progress/LevelProgressData.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(BoostersLocker);

void ButtonLocker::OnEnable() {
    const bool isLocked = IsLocked();
    button->SetInteractable(!isLocked);
    blockIcon->SetActive(isLocked);
    // Only one list is touched: locking hides the first, unlocking shows the second.
    for (const auto& object : isLocked ? disableOnDisable : enableOnEnable) {
        object->SetActive(!isLocked);
    }
}

bool BoostersLocker::IsLocked() const {
    return config->IsLocked(boostersType, levelProgressData->currentLevel.Value());
}

void BoostersLocker::SetLevelText() {
    levelText->SetText(std::to_string(config->GetUnlockLevel(boostersType)));
}

}  // namespace Quarn::Pellando
