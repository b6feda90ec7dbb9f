#include "engine/scene/Installer.h"
#include "level/presentation/flying/MovingObjectSpawner.h"

namespace Quarn::Pellando {

/// Binds a filled pool for each kind of flying icon, under its `MovingObjectType`.
class MovingObjectInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        for (const auto& [type, prefab, initialSize] : movingPoolObjects) {
            container.BindWithId<MovingObjectPool>(type, prefab, Engine::EnumName(type), initialSize).Eager();
        }
        container.Bind<MovingObjectSpawner>();
    }

private:
    std::vector<MovingPoolObject> movingPoolObjects;

    ENGINE_FIELDS(MovingObjectInstaller, (Engine::Installer), movingPoolObjects);
};

ENGINE_COMPONENT(MovingObjectInstaller);

}  // namespace Quarn::Pellando
