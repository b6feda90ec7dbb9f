#include "engine/scene/Installer.h"
#include "velto/common/loading/LoadingConfig.h"

namespace Quarn::Pellando {

/// Gives a loading scene its list of stages.
class LoadingInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override { container.BindInstance(loadingConfig); }

private:
    Engine::Asset<Velto::Common::LoadingConfig> loadingConfig;

    ENGINE_FIELDS(LoadingInstaller, (Engine::Installer), loadingConfig);
};

ENGINE_COMPONENT(LoadingInstaller);

}  // namespace Quarn::Pellando
