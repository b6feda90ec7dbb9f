#pragma once

#include "profile/local/LocalDocument.h"
#include "profile/progress/TutorialProgressData.h"

namespace Quarn::Pellando {

/// Tutorial flags that stay on the device. The game's own tutorials use `TutorialProgressData`.
/// It is not among the loaded documents; a tutorial whose flags should stay on the device, not follow the player, would
/// keep them here.
class TutorialProgressLocalData : public LocalDocument {
public:
    void OnGenerate() override {
        for (const auto& member : Engine::EnumMembers<TutorialTypes>) {
            tutorialProgress[member.first] = {};
        }
    }

    const std::map<TutorialTypes, TutorialData>& TutorialProgress() const { return tutorialProgress; }

private:
    std::map<TutorialTypes, TutorialData> tutorialProgress;

    ENGINE_FIELDS(TutorialProgressLocalData, (), tutorialProgress);
};

}  // namespace Quarn::Pellando
