#include "engine/scene/Installer.h"
#include "engine/scene/Resources.h"
#include "simulation/effects/VfxObject.h"

namespace Quarn::Pellando {

/// Binds the pool and the template of each effect on the board, under its `VfxType`.
class VfxInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        for (const auto& [type, prefab, initialSize] : vfxPoolObjects) {
            container.BindWithId<VfxObject::Pool>(type, prefab, Engine::EnumName(type), initialSize);
            container.BindWithId<VfxTemplate>(type, prefab, std::ref(container.Resolve<Engine::Resources>()));
        }
    }

private:
    std::vector<VfxPoolObject> vfxPoolObjects;

    ENGINE_FIELDS(VfxInstaller, (Engine::Installer), vfxPoolObjects);
};

ENGINE_COMPONENT(VfxInstaller);

}  // namespace Quarn::Pellando
