#pragma once

#include "engine/inject/Lifecycle.h"
#include "level/results/LevelFailApplier.h"

namespace Quarn::Pellando {

class IsGameplayTutorialChecker;

/// Owns the objects that live for one level. Their destructors are their dispose steps.
class GameplayObjectsDisposer : public Engine::IDisposable {
public:
    template <class T>
    void RegisterObjectToDispose(std::unique_ptr<T> object) {
        disposables.push_back(std::move(object));
    }

    /// Newest first.
    void Dispose() override;

private:
    std::vector<std::shared_ptr<void>> disposables;
};

/// Makes the objects of one level.
class GameplayObjectsCreator {
public:
    void Create();

private:
    template <class T>
    void Register();

    Engine::Injected<Engine::Container> container;
    Engine::Injected<GameplayObjectsDisposer> disposer;
    Engine::Injected<IsGameplayTutorialChecker> isGameplayTutorialChecker;
    Engine::Injected<LevelFailApplier::Factory> levelFailApplierFactory;
    Engine::Injected<LevelFailApplierStorage> levelFailApplierStorage;
};

}  // namespace Quarn::Pellando
