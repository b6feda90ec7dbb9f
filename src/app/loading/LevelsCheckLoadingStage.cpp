/*
 * Compares the number of levels in the configs with the number last recorded in the player's
 * progress. To see freshly fetched levels it must run after ConfigsLoadingStage, which commits
 * them to the repository.
 */
#include "foundation/configs/ConfigsRepository.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/progress/LevelProgressData.h"
#include "velto/common/loading/LoadingStage.h"

namespace Quarn::Pellando {

/// When levels were added, moves a player who was already repeating the old ones to the first new one.
class LevelsCheckLoadingStage : public Velto::Common::LoadingStage {
public:
    Engine::Routine Load() override {
        LevelProgressData& level = *levelProgressData;
        const int count = configsRepository->Pull<LevelSystemConfigSrc>()->LevelsCount();
        if (const int lastCount = level.lastLevelCount.Value(); count > lastCount) {
            // With 50 levels recorded and 60 now, a player at 57 goes back to 50, the first new
            // level when counted from zero, while one at 12 stays there.
            if (level.currentLevel.Value() > lastCount) {
                level.currentLevel.SetValue(lastCount);
            }
            level.lastLevelCount.SetValue(count);
            dataSaver->CommitChanges(level);
        }
        return {};
    }

private:
    Engine::Injected<UserProfileDataSaver> dataSaver;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<ConfigsRepository> configsRepository;

    ENGINE_FIELDS(LevelsCheckLoadingStage, ());
};

ENGINE_REGISTER(Velto::Common::LoadingStage, LevelsCheckLoadingStage);

}  // namespace Quarn::Pellando
