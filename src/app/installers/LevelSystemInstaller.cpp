#include "engine/scene/Installer.h"
#include "simulation/spawn/SpawnPlacement.h"

namespace Quarn::Pellando {

/// Makes a level's units spawn anywhere, turned any way.
class LevelSystemInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.Bind<RandomPointProvider>().As<IPointProvider>();
        container.Bind<RandomQuaternionProvider>().As<IQuaternionProvider>();
    }

    ENGINE_FIELDS(LevelSystemInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(LevelSystemInstaller);

}  // namespace Quarn::Pellando
