/*
 * Builds the tutorial objects under the project's root, where they outlast the loading scene. One
 * provider is created, and each template found in the folder becomes a queue that is placed under
 * it, added to it and bound by its tutorial type. The provider is refreshed once, when it has all
 * the queues.
 */
#include "engine/scene/Installer.h"
#include "engine/scene/Resources.h"
#include "level/tutorial/TutorialLevelDataChecker.h"
#include "level/tutorial/TutorialProvider.h"
#include "level/tutorial/TutorialQueue.h"
#include "velto/common/loading/LoadingStage.h"

namespace Quarn::Pellando {

/// Sets up the tutorials, one for each template in a folder, for the rest of the run.
class TutorialLoadingStage : public Velto::Common::LoadingStage {
public:
    Engine::Routine Load() override {
        Engine::Object& project = scenes->Project().Root();
        auto& provider = project.CreateChild("TutorialProvider").AddComponent<TutorialProvider>();
        project.CreateChild("LevelDataChecker").AddComponent<TutorialLevelDataChecker>();
        for (const std::string& path : resources->List(prefabsPath)) {
            auto& queue = Engine::Template(path).Instantiate<TutorialQueue>(provider.GetObject());
            provider.AddQueue(queue);
            // The tutorial type serves as the binding's id, which tells the queues apart although
            // they share one class. Each template should therefore have a type of its own.
            Engine::BindComponent(project.Scope(), queue, queue.TutorialType());
        }
        // Comes after the loop, so that the provider looks at the full set of queues and not at a
        // part of it.
        provider.Refresh();
        return {};
    }

private:
    Engine::Injected<Engine::Scenes> scenes;
    Engine::Injected<Engine::Resources> resources;
    std::string prefabsPath = "Prefabs/Tutorial";

    ENGINE_FIELDS(TutorialLoadingStage, (), prefabsPath);
};

ENGINE_REGISTER(Velto::Common::LoadingStage, TutorialLoadingStage);

}  // namespace Quarn::Pellando
