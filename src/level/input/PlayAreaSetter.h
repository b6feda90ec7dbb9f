#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"

namespace Engine {
class Screen;
}  // namespace Engine

namespace Quarn::Pellando {

struct BoardConfig;
struct InputDragConfig;
struct SpawnConfig;

/// Fits the board, the drag bounds and the spawn volume to the shape of the screen when a scene with a board starts,
/// and again whenever the window is resized into another class of shape, so that it lays out as one opened so.
class PlayAreaSetter : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void SetConfigs();
    void Refit();

    Engine::Injected<InputDragConfig> inputDragConfig;
    Engine::Injected<BoardConfig> boardConfig;
    Engine::Injected<SpawnConfig> spawnConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::Screen> screen;
    Engine::Subscription screenResized;
};

}  // namespace Quarn::Pellando
