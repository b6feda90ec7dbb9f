#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"
#include "foundation/signals/LevelSignals.h"

namespace Quarn::Pellando {

/// Base of the components that set a scene's logic going.
class SceneInitializer : public Engine::Component {
    ENGINE_FIELDS(SceneInitializer, (Engine::Component));
};

/// Opens the core-game scene on its menu.
class CoreGameInitializer : public SceneInitializer {
    void Start() override { signalBus->Fire<GoToMetaSignal>(); }

    Engine::Injected<Engine::SignalBus> signalBus;

    ENGINE_FIELDS(CoreGameInitializer, (SceneInitializer));
};

/// A menu in a scene of its own would have nothing to start.
class MainMenuInitializer : public SceneInitializer {
    ENGINE_FIELDS(MainMenuInitializer, (SceneInitializer));
};

ENGINE_COMPONENT(CoreGameInitializer);
ENGINE_COMPONENT(MainMenuInitializer);

}  // namespace Quarn::Pellando
