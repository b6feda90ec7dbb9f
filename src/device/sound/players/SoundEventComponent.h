/*
 * Keeps one path for both one-shots and the loop, and a table of subscriptions by signal type that
 * lead to Play.
 */
#pragma once

#include "engine/audio/EventInstance.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"

namespace Quarn::Pellando {

class GameSettingsLocalData;

/// Lets a scene object play one audio event: when told to, or on a signal.
class SoundEventComponent : public Engine::Component {
public:
    void Play();
    void PlayLoop();
    void StopLoop() { loop.StopAndRelease(); }
    void SetSoundPath(std::string path) { soundPath = std::move(path); }

    template <class Signal>
    void SubscribeToSignal() {
        // A second call for the same Signal replaces the stored subscription, so there is one
        // entry for each type.
        signals[Engine::TypeId::Of<Signal>()] = signalBus->Subscribe<Signal>([this] { Play(); });
    }

    template <class Signal>
    void UnsubscribeToSignal() {
        signals.erase(Engine::TypeId::Of<Signal>());
    }

    ENGINE_FIELDS(SoundEventComponent, (Component), soundPath, Play, PlayLoop, StopLoop);

private:
    // Audio owns the instance and the handle is only weak, so without this a loop would outlive
    // the component.
    void OnDestroy() override { StopLoop(); }

    std::string soundPath;
    Engine::Injected<Engine::Audio> audio;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<GameSettingsLocalData> settings;
    Engine::EventInstance loop;
    std::map<Engine::TypeId, Engine::Subscription> signals;
};

}  // namespace Quarn::Pellando
