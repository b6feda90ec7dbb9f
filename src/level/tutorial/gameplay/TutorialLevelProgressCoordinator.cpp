/*
 * Closes the first level in three stages: the tutorial is marked as completed, the base class runs
 * its own end of the level, and the completion view opens with a callback that loads the core
 * game.
 */
#include "foundation/scenes/SceneManagementConfig.h"
#include "level/results/ILevelCompleteView.h"
#include "level/results/LevelProgressCoordinator.h"
#include "level/tutorial/gameplay/TutorialGameplayConfigurator.h"
#include "velto/common/scenes/SceneSwitcher.h"

namespace Quarn::Pellando {

/// The end of the first level, which leads into the game proper.
class TutorialLevelProgressCoordinator : public LevelProgressCoordinatorBase {
    Engine::Routine EndLevelResult() override {
        // Comes before the wait, so the tutorial signals are already fired when the base class
        // starts its work.
        tutorialGameplayConfigurator->SetTutorialCompleted();
        co_await LevelProgressCoordinatorBase::EndLevelResult();
        // The routine ends here without waiting for the player; the scene changes only when the
        // view makes the call.
        LevelCompleteView().Init(/*isTutorial=*/true, Guard([this] { LoadCoreGame(); }));
    }

    void LoadCoreGame() { sceneSwitcher->LoadScene(sceneManagementConfig->GetSceneName(SceneType::CoreGame)); }

    Engine::Injected<Velto::Common::SceneSwitcher> sceneSwitcher;
    Engine::Injected<SceneManagementConfig> sceneManagementConfig;
    Engine::Handle<TutorialGameplayConfigurator> tutorialGameplayConfigurator;

    ENGINE_FIELDS(TutorialLevelProgressCoordinator, (LevelProgressCoordinatorBase), tutorialGameplayConfigurator);
};

ENGINE_COMPONENT(TutorialLevelProgressCoordinator);

}  // namespace Quarn::Pellando
