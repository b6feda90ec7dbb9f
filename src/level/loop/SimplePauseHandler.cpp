/*
 * Switches time scale, pause signal and unit picking together. Pauses are not counted: after two
 * calls of Pause, one Resume sets the scale back to 1.
 */
#include "level/loop/SimplePauseHandler.h"

#include "engine/core/Clock.h"
#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "simulation/drag/UnitSelectorSystem.h"

namespace Quarn::Pellando {

void SimplePauseHandler::Pause() {
    Engine::Clock::Current().SetTimeScale(0);
    signalBus->Fire<PauseGameSignal>();
    SetPicking(false);
}

void SimplePauseHandler::Resume() {
    Engine::Clock::Current().SetTimeScale(1);
    signalBus->Fire<ResumeGameSignal>();
    SetPicking(true);
}

void SimplePauseHandler::SetPicking(bool on) {
    // The world may have no selector system, and then picking is left alone.
    if (auto* selector = world->TryGetSystem<UnitSelectorSystem>()) {
        selector->SetActive(on);
    }
}

}  // namespace Quarn::Pellando
