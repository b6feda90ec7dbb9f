/*
 * Takes chosen pre-boosters out of the player's stock, one unit per entry, and returns those it
 * could take; a separate check tells beforehand whether there is anything to take.
 */
#include "level/preboosters/PreboosterUserQuantitySpender.h"

#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/GameHelpersProgressData.h"

namespace Quarn::Pellando {

std::vector<GameHelper> PreboosterUserQuantitySpender::SpendAndReturnActivated(std::span<const GameHelper> chosen) {
    std::vector<GameHelper> spent;
    for (const GameHelper helper : chosen) {
        // The kind is tested first, so other helpers lose nothing. A type chosen twice with a
        // stock of 1 is returned once.
        if (IsPrebooster(helper) && gameHelpersProgressData->TrySubtractValue(helper, 1)) {
            spent.push_back(helper);
        }
    }
    // One commit covers the whole loop, and it runs even if nothing was spent.
    userProfileDataSaver->CommitChanges(*gameHelpersProgressData);
    return spent;
}

bool PreboosterUserQuantitySpender::CheckActivateAtLeastOne(std::span<const GameHelper> chosen) const {
    return std::ranges::any_of(chosen, [this](GameHelper helper) {
        const auto* count = gameHelpersProgressData->TryGetValue(helper);
        return IsPrebooster(helper) && count && count->Value() > 0;
    });
}

}  // namespace Quarn::Pellando
