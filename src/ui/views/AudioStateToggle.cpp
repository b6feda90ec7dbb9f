/*
 * Turns a value change of a setting button into a SetAudioStateSignal, which carries the new state
 * and the sound type set on this component. The component keeps no state of its own, so the button
 * remains the source of the value.
 */
#include "engine/inject/SignalBus.h"
#include "foundation/signals/SettingsSignals.h"
#include "foundation/sound/SoundEventType.h"
#include "ui/views/SettingButton.h"

namespace Quarn::Pellando {

/// Tells the sound handlers when the music or the effects are switched.
class AudioStateToggle : public Engine::Component {
    void Start() override {
        // Without a button there is nothing to listen to, and no signal is fired.
        if (toggle) {
            Keep(toggle->OnValueChanged.Subscribe(this, &AudioStateToggle::SetState));
        }
    }

    void SetState(bool state) { signalBus->Fire(SetAudioStateSignal{state, type}); }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Handle<SettingButton> toggle;
    SoundEventType type = SoundEventType::mute_sounds;

    ENGINE_FIELDS(AudioStateToggle, (Engine::Component), toggle, type);
};
ENGINE_COMPONENT(AudioStateToggle);

}  // namespace Quarn::Pellando
