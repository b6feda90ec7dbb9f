#pragma once

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"

namespace Quarn::Pellando {

/// Base of the services that turn signals into sounds. What `Initialize` subscribes lasts until `Dispose`.
class SoundEventsHandler : public Engine::IInitializable, public Engine::IDisposable {
public:
    void Dispose() override { subscriptions.Clear(); }

protected:
    explicit SoundEventsHandler(Engine::BindingId playerId = "Multiple") : player(std::move(playerId)) {}

    /// The handler takes the signal, or nothing.
    template <class Signal, class Handler>
    void On(Handler handler) {
        subscriptions += signalBus->Subscribe<Signal>(std::move(handler));
    }

    template <class Signal>
    void PlayOn(SoundEventType kind) {
        On<Signal>([this, kind] { player->Play(kind); });
    }

    Engine::Injected<ExtendedSoundPlayer> player;
    Engine::Subscriptions subscriptions;

private:
    Engine::Injected<Engine::SignalBus> signalBus;
};

}  // namespace Quarn::Pellando
