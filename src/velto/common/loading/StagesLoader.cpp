#include "velto/common/loading/LoadingConfig.h"
#include "velto/common/updates/CoroutineHost.h"

namespace Velto::Common {

/// Runs its scene's loading stages one after another. An exception in one of them ends the loading.
class StagesLoader : public Engine::Component {
    // On the host, because the last stage takes this scene away.
    void Start() override { coroutineHost->Launch(RunStages(*appConfig, *container)); }

    static Engine::Routine RunStages(LoadingConfig config, Engine::Handle<Engine::Container> scope) {
        for (const auto& blueprint : config.loadingStages) {
            const auto stage = blueprint.Create(*scope);
            co_await stage->Load();
            co_await Engine::NextFrame();
        }
    }

    Engine::Injected<LoadingConfig> appConfig;
    Engine::Injected<CoroutineHost> coroutineHost;
    Engine::Injected<Engine::Container> container;

    ENGINE_FIELDS(StagesLoader, (Engine::Component));
};

ENGINE_COMPONENT(StagesLoader);

}  // namespace Velto::Common
