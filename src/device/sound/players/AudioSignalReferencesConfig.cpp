/*
 * Turns the signal names stored for a kind of sound into typed subscriptions on a component. A
 * name is compared with a fixed list of signal types, so a further signal becomes usable in the
 * config only once it is added to that list.
 */
#include "device/sound/players/AudioSignalReferencesConfig.h"

#include "device/sound/players/SoundEventComponent.h"
#include "foundation/signals/ISoundSignal.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "foundation/signals/WindowSignals.h"

namespace Quarn::Pellando {
namespace {

template <ISoundSignal... Signals>
bool SubscribeToOneOf(SoundEventComponent& component, std::string_view name) {
    // The fold stops at the first match. The comma turns the subscribing call into true, so the
    // result tells whether the name was found.
    return ((name == Engine::ShortTypeName<Signals>() && (component.SubscribeToSignal<Signals>(), true)) || ...);
}

}  // namespace

void AudioSignalReferencesConfig::Subscribe(SoundEventComponent& component, SoundEventType soundType) const {
    const auto row = references.find(soundType);
    if (row == references.end()) {
        // A kind without a row is allowed and simply gets no subscriptions.
        return;
    }
    for (const std::string& name : row->second) {
        if (!SubscribeToOneOf<LevelSaveResultSignal::LevelCompleteSignal, LevelSaveResultSignal::LevelFailSignal,
                              PlayingStartSignal, UnlockItemStartSignal, TimeIsUp, UnitsMergeSignal,
                              LevelCompleteAnnounceSignal, FinalUnitStartMoveSoundSignal>(component, name)) {
            // Names ahead of the bad one are already subscribed by then.
            throw std::invalid_argument(name + " is no signal that triggers a sound");
        }
    }
}

}  // namespace Quarn::Pellando
