/*
 * Binds the meter of device performance, the applier of a quality level and the asset that
 * supplies the pipelines.
 */
#include "engine/scene/Installer.h"
#include "level/presentation/quality/PerformanceLevelMeter.h"

namespace Quarn::Pellando {

/// Binds the choice of a quality level.
class GraphicsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.BindInstance<PipelineAssetProvider>(pipelineAssetProvider);
        container.Bind<PerformanceLevelMeter>();
        container.Bind<QualityLevelApplier>();
    }

private:
    // Set as a field of the component, so this asset is chosen in the installer's data and not
    // found by class name as with BindConfig.
    Engine::Asset<PipelineAssetProvider> pipelineAssetProvider;

    ENGINE_FIELDS(GraphicsInstaller, (Engine::Installer), pipelineAssetProvider);
};

ENGINE_COMPONENT(GraphicsInstaller);

}  // namespace Quarn::Pellando
