/*
 * Binds the same two interfaces as LevelSystemInstaller, but to fixed sources instead of random
 * ones, so the code that spawns units needs no special case for the tutorial.
 */
#include "engine/inject/SignalBus.h"
#include "engine/scene/Installer.h"
#include "level/tutorial/gameplay/TutorialGameplayHighlightItem.h"
#include "simulation/spawn/ConcretePointProvider.h"

namespace Quarn::Pellando {

/// Makes the units of the first level spawn upright, at the scene's own points.
class TutorialGameplayInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        // The provider is an object of the scene, so its handle must be set before installation.
        Engine::BindComponent(container, *concretePointProvider).As<IPointProvider>();
        container.Bind<IdentityQuaternionProvider>().As<IQuaternionProvider>();
        // Resolving the bus here means it must be bound already.
        container.Resolve<Engine::SignalBus>().Declare<TutorialGameplayHighlightItem>(
            Engine::SignalBus::Subscriber::Required);
    }

private:
    Engine::Handle<ConcretePointProvider> concretePointProvider;

    ENGINE_FIELDS(TutorialGameplayInstaller, (Engine::Installer), concretePointProvider);
};

ENGINE_COMPONENT(TutorialGameplayInstaller);

}  // namespace Quarn::Pellando
