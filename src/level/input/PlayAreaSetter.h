#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Quarn::Pellando {

struct BoardConfig;
struct InputDragConfig;
struct SpawnConfig;

/// Fits the board, the drag bounds and the spawn volume to the shape of the screen when a scene with a board starts.
class PlayAreaSetter : public Engine::IInitializable {
public:
    void Initialize() override { SetConfigs(); }

private:
    void SetConfigs();

    Engine::Injected<InputDragConfig> inputDragConfig;
    Engine::Injected<BoardConfig> boardConfig;
    Engine::Injected<SpawnConfig> spawnConfig;
};

}  // namespace Quarn::Pellando
