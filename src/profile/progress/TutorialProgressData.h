#pragma once

#include "foundation/tutorial/TutorialTypes.h"
#include "profile/progress/ProfileProgressData.h"

namespace Quarn::Pellando {

/// Where the player stands with one tutorial.
struct TutorialData {
    bool wasComplete = false;
    bool needToShow = false;

    static constexpr Engine::JsonKey JsonKeys[] = {{"wasComplete", "WasComplete"}, {"needToShow", "NeedToShow"}};
    ENGINE_FIELDS(TutorialData, (), wasComplete, needToShow);
};

/// Which tutorials are due and which are done. Setting a flag makes the record if there is none.
class TutorialProgressData : public ProfileProgressData {
public:
    const std::map<TutorialTypes, TutorialData>& TutorialProgress() const { return tutorialProgress; }

    const TutorialData* TryGetValue(TutorialTypes type) const {
        const auto found = tutorialProgress.find(type);
        return found == tutorialProgress.end() ? nullptr : &found->second;
    }

    bool IsCompleted(TutorialTypes type) const {
        const TutorialData* record = TryGetValue(type);
        return record && record->wasComplete;
    }

    void SetNeedToShowValue(TutorialTypes type, bool value) { tutorialProgress[type].needToShow = value; }
    void SetWasCompleteValue(TutorialTypes type, bool value) { tutorialProgress[type].wasComplete = value; }

private:
    std::map<TutorialTypes, TutorialData> tutorialProgress;

    ENGINE_FIELDS(TutorialProgressData, (), tutorialProgress);
};

}  // namespace Quarn::Pellando
