#pragma once

#include "foundation/tutorial/Id.h"
#include "foundation/tutorial/TutorialTypes.h"

#include <string>

namespace Quarn::Pellando {

struct NeedTutorialSignal {
    TutorialTypes tutorialType = {};
};

struct CompleteTutorialSignal {
    TutorialTypes tutorialType = {};
};

struct CompleteTutorialStepSignal {
    TutorialTypes tutorialType = {};
    Id stepId = {};
};

/// A completed step by number and name. The tutorials themselves fire `CompleteTutorialStepSignal`.
struct TutorialStepCompleteSignal {
    int id = 0;
    std::string step;
};

}  // namespace Quarn::Pellando
