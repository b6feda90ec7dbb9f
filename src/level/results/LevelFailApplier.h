#pragma once

#include "engine/scene/Factories.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class LivesChanger;
struct AppSoftLockedSignal;

/// Takes one life, and never more, for an attempt that ends in any way but a win. While the game is in the background
/// it holds that life as a pledge, since it may be closed there without another word. The level's end settles it;
/// an attempt cleared away unsettled costs its life too.
class LevelFailApplier : public Engine::Component {
public:
    using Factory = Engine::ComponentFactory<LevelFailApplier>;

    /// Takes the life, unless it has been taken or the level won.
    void Forfeit();
    /// The level is won: no life is taken, and a pledged one comes back.
    void Settle();

private:
    enum class Stake { Open, Pledged, Settled };

    void OnEnable() override;
    void OnDestroy() override { Forfeit(); }

    void OnAppSoftLocked(const AppSoftLockedSignal& signal);
    void RestoreLife();

    Engine::Injected<LivesChanger> livesChanger;
    Engine::Injected<Engine::SignalBus> signalBus;
    Stake life = Stake::Open;
};

/// Remembers the applier of the current level, for the level's end that settles it and the clear that destroys it.
class LevelFailApplierStorage {
public:
    bool IsSaved() const { return static_cast<bool>(levelFailApplier); }
    void Save(LevelFailApplier& applier) { levelFailApplier = applier; }
    LevelFailApplier& Get() const { return *levelFailApplier; }

private:
    Engine::Handle<LevelFailApplier> levelFailApplier;
};

}  // namespace Quarn::Pellando
