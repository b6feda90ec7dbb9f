#pragma once

#include "engine/canvas/Graphic.h"

namespace Velto::GUI {

/// Draws nothing, but keeps taps from what lies below its rectangle.
class RaycastCatcher : public Engine::Graphic {
public:
    RaycastCatcher();

    ENGINE_FIELDS(RaycastCatcher, (Engine::Graphic));
};

}  // namespace Velto::GUI
