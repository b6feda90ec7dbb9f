#include "engine/inject/SignalBus.h"
#include "engine/render/Renderables.h"
#include "engine/scene/Resources.h"
#include "foundation/signals/LevelSignals.h"

namespace Quarn::Pellando {

struct LocationDarkerConfig {
    float intensity = 0;  // 1 is black

    ENGINE_FIELDS(LocationDarkerConfig, (), intensity);
};

/// Darkens the location behind the board while a level is played, so that the toys stand out.
class LocationDarker : public Engine::Component {
    void OnEnable() override {
        KeepWhileEnabled(signalBus->Subscribe<PlayButtonSignal>(
            [this] { darkningObject->SetShade(locationDarkerConfig->intensity); }));
        KeepWhileEnabled(signalBus->Subscribe<GoToMetaSignal>([this] { darkningObject->SetShade(0); }));
    }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Handle<Engine::Backdrop> darkningObject;
    Engine::Asset<LocationDarkerConfig> locationDarkerConfig;

    ENGINE_FIELDS(LocationDarker, (Engine::Component), darkningObject, locationDarkerConfig);
};

ENGINE_COMPONENT(LocationDarker);

}  // namespace Quarn::Pellando
