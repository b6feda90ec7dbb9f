/*
 * Turns the list set on this component into pools, one per entry, and then binds the spawner, the
 * animators and the reward storage that work beside them. The pools are told apart only by their
 * id, the entry's type.
 */
#include "engine/scene/Installer.h"
#include "level/presentation/flying/MovingObjectSpawner.h"
#include "level/rewards/ValuesToAnimateChanger.h"
#include "meta/rewards/GameRewardsToAnimateAtMenu.h"
#include "meta/rewards/RewardObjectsStorage.h"
#include "ui/windows/flying/FlyAnimators.h"
#include "ui/windows/flying/GameRewardsAtMenuAnimator.h"

namespace Quarn::Pellando {

/// Binds a filled pool for each kind of flying icon, under its `MovingObjectType`, and what flies them.
class MovingObjectInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        for (const auto& [type, prefab, initialSize] : movingPoolObjects) {
            // The type serves twice, as the binding id and, through EnumName, as the name given to
            // the pool.
            container.BindWithId<MovingObjectPool>(type, prefab, Engine::EnumName(type), initialSize).Eager();
        }
        container.Bind<MovingObjectSpawner>();
        container.Bind<CoinFlyAnimator>();
        container.Bind<StarFlyAnimator>();
        container.Bind<HeartFlyAnimator>();
        container.Bind<GameHelperFlyAnimator::Factory>();
        container.Bind<GameRewardsToAnimateAtMenu>();
        container.Bind<RewardObjectsStorage>();
        container.Bind<ValuesToAnimateChanger>();
        container.Bind<GameRewardsAtMenuAnimator::Factory>();
    }

private:
    // Give each type one entry: a second entry with the same type would bind another pool under
    // the same id.
    std::vector<MovingPoolObject> movingPoolObjects;

    ENGINE_FIELDS(MovingObjectInstaller, (Engine::Installer), movingPoolObjects);
};

ENGINE_COMPONENT(MovingObjectInstaller);

}  // namespace Quarn::Pellando
