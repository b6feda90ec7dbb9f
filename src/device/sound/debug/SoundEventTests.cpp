#include "engine/audio/Audio.h"
#include "engine/audio/EventEmitter.h"
#include "engine/host/Input.h"

namespace Quarn::Pellando {
namespace {

constexpr char TryKey = 'b';

}  // namespace

/// Plays an event on the B key, whatever the settings say.
class SoundEventTest : public Engine::Component {
    void Update() override {
        if (input->WasDeveloperKeyPressed(TryKey)) {
            audio->PlayOneShot(soundPath);
        }
    }

    std::string soundPath;
    Engine::Injected<Engine::Audio> audio;
    Engine::Injected<Engine::Input> input;

    ENGINE_FIELDS(SoundEventTest, (Component), soundPath);
};
ENGINE_COMPONENT(SoundEventTest);

/// Starts its object's emitter on the B key, with the clock's layer switched on.
/// No template places it; it goes beside an `Engine::EventEmitter` on an object of a scene for trying sounds.
class SoundEventTest2 : public Engine::Component {
    void Start() override { emitter = RequireComponent<Engine::EventEmitter>(); }

    void Update() override {
        if (input->WasDeveloperKeyPressed(TryKey)) {
            emitter->Play();
            emitter->SetParameter("Clock", 1);
        }
    }

    Engine::Handle<Engine::EventEmitter> emitter;
    Engine::Injected<Engine::Input> input;

    ENGINE_FIELDS(SoundEventTest2, (Component));
};
ENGINE_COMPONENT(SoundEventTest2);

}  // namespace Quarn::Pellando
