/*
 * Maps the current victory streak to one of three icons whenever the object is enabled.
 */
#include "engine/scene/Component.h"
#include "profile/progress/LevelProgressData.h"

namespace Quarn::Pellando {

/// Shows the shaker that the player's streak has earned.
class ShakerIconSetter : public Engine::Component {
    void OnEnable() override {
        // 0 and 1 share the first icon, 2 has its own, and the last covers everything above: a 5
        // fails both tests and picks threeVictoryShaker.
        const int streak = levelProgressData->victoryStreak;
        (streak <= 1 ? oneVictoryShaker : streak == 2 ? twoVictoryShaker : threeVictoryShaker)->SetActive(true);
    }

    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Handle<Engine::Object> oneVictoryShaker;
    Engine::Handle<Engine::Object> twoVictoryShaker;
    Engine::Handle<Engine::Object> threeVictoryShaker;

    ENGINE_FIELDS(ShakerIconSetter, (Engine::Component), oneVictoryShaker, twoVictoryShaker, threeVictoryShaker);
};
ENGINE_COMPONENT(ShakerIconSetter);

}  // namespace Quarn::Pellando
