#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SignalBus;
class World;
}  // namespace Engine

namespace Quarn::Pellando {

class IFpsCollection;
class GameplayObjectsCreator;
class GameplayObjectsDisposer;
class HandMover;
struct UnitEntityInstantiateSignal;

/// The rules of the first level: until the player has merged the two chosen units, no other can be moved.
class TutorialGameplayConfigurator : public Engine::Component {
public:
    void SetTutorialCompleted();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUnitEntityInstantiate(const UnitEntityInstantiateSignal& unit);
    void OnUnitsMerge();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::World> world;
    Engine::Injected<GameplayObjectsCreator> gameplayObjectsCreator;
    Engine::Injected<GameplayObjectsDisposer> gameplayObjectsDisposer;
    Engine::Injected<IFpsCollection> fpsDataCollector;
    Engine::Handle<HandMover> handMover;
    int firstEntityIndex = 0;  // in spawn order; the hand goes from the first to the second
    int secondEntityIndex = 1;

    int entityCount = 0;
    Engine::Vec3 positionFirst{0};
    Engine::Subscription firstMerge;

    ENGINE_FIELDS(TutorialGameplayConfigurator, (Engine::Component), handMover, firstEntityIndex, secondEntityIndex);
};

}  // namespace Quarn::Pellando
