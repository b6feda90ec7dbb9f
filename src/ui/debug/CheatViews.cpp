/*
 * Registers the debug components and answers a profile reset with a refusal text, if a label is
 * set; no profile is touched.
 */
#include "ui/debug/CheatViews.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(CheatsWindow);
ENGINE_COMPONENT(MetaCoreCheatsSeparation);
ENGINE_COMPONENT(FpsCounterView);
ENGINE_COMPONENT(BuildInfoChanger);
ENGINE_COMPONENT(LevelDescriptionChanger);
ENGINE_COMPONENT(CheatProfileReset);

void CheatProfileReset::ProfileReset() {
    if (resultText) {
        resultText->SetText("Cheats are not available!");
    }
}

}  // namespace Quarn::Pellando
