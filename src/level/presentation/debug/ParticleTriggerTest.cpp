/*
 * Creates a star at a key press, sends it to a fixed point, and logs and destroys it on arrival.
 * Key presses do not wait for an earlier star, so several can be under way.
 */
#include "engine/core/Log.h"
#include "engine/host/Input.h"
#include "engine/scene/Template.h"
#include "level/presentation/flying/MovingObject.h"

namespace Quarn::Pellando {

/// Flies a star over the location at the developer key H, to judge flying effects against it.
class ParticleTriggerTest : public Engine::Component {
    static constexpr Engine::Vec2 Destination{300, 600};
    // The delay comes before the flight, so a star arrives 5 + 3 = 8 seconds after the key press.
    static constexpr float DelaySeconds = 5;
    static constexpr float FlightSeconds = 3;
    static constexpr int Turns = 3;

    void Update() override {
        if (input->WasDeveloperKeyPressed('h')) {
            auto& star = starPrefab.Instantiate<StarMovingObject>(*canvas);
            // The star is destroyed in its callback because it comes straight from a template,
            // with no pool to return to.
            star.MoveTo(Destination, DelaySeconds, FlightSeconds, Turns, [&star] {
                Engine::Log::Info("OnDestinationReached");
                star.GetObject().Destroy();
            });
        }
    }

    Engine::Injected<Engine::Input> input;
    Engine::Template starPrefab;
    Engine::Handle<Engine::Object> canvas;

    ENGINE_FIELDS(ParticleTriggerTest, (Engine::Component), starPrefab, canvas);
};

ENGINE_COMPONENT(ParticleTriggerTest);

}  // namespace Quarn::Pellando
