#pragma once

#include "app/GameOptions.h"

namespace Quarn::Pellando {

/// One run of the whole game: the engine, the stand-ins for the outside world, the project and its first scene.
class Game {
public:
    explicit Game(GameOptions options);

    Engine::Runtime& Runtime() { return runtime; }

private:
    GameOptions options;
    Engine::Runtime runtime;
};

}  // namespace Quarn::Pellando
