/*
 * Applies a signed change to the life count, holds the result within bounds and hands the document
 * over for committing.
 */
#include "profile/lives/LivesChanger.h"

#include "engine/core/Log.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/ResourcesProgressData.h"
#include "profile/lives/LivesConfig.h"

namespace Quarn::Pellando {

void LivesChanger::ChangeValue(int delta) {
    auto* lives = resourcesProgressData ? resourcesProgressData->TryGetValue(ResourceType::Life) : nullptr;
    if (!lives || !livesConfig) {
        return;
    }
    // Summed in 64 bits so that a large delta cannot overflow before the clamp. With 3 lives, a
    // delta of -5 gives -2, stored as 0.
    const std::int64_t wanted = std::int64_t{lives->Value()} + delta;
    lives->SetValue(static_cast<int>(std::clamp<std::int64_t>(wanted, 0, livesConfig->maxValue)));
    if (dataSaver) {
        dataSaver->CommitChanges(*resourcesProgressData);
    }
}

void LivesChanger::Add(int count) {
    if (count < 0) {
        Engine::Log::Warning("Trying to add negative number to life");
        return;
    }
    ChangeValue(count);
}

}  // namespace Quarn::Pellando
