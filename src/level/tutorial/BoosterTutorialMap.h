#pragma once

#include "foundation/economy/GameHelper.h"
#include "foundation/tutorial/TutorialTypes.h"

#include <map>

namespace Quarn::Pellando::BoosterTutorialMap {

/// The tutorial that introduces a helper. Throws for a mask of several.
inline TutorialTypes GetTutorial(GameHelper helper) {
    static const std::map<GameHelper, TutorialTypes> tutorials{
        {GameHelper::Freeze, TutorialTypes::Booster_Freeze},
        {GameHelper::Hint, TutorialTypes::Booster_Hint},
        {GameHelper::PairAutoMerge, TutorialTypes::Booster_PairAutoMerge},
        {GameHelper::AddTime, TutorialTypes::Prebooster_AddTime},
        {GameHelper::Magnet, TutorialTypes::Prebooster_Magnet}};
    return tutorials.at(helper);
}

}  // namespace Quarn::Pellando::BoosterTutorialMap
