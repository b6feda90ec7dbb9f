#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// The size by which the board object is scaled. PlayAreaSetter fits it to the screen.
struct BoardConfig {
    float width = 1;
    float height = 1;  // along z

    ENGINE_FIELDS(BoardConfig, (), width, height);
};

}  // namespace Quarn::Pellando
