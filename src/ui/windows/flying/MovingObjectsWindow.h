#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

/// An empty window over the whole screen, in which rewards fly to their counters.
class MovingObjectsWindow : public Velto::GUI::WindowBase {
public:
    /// Stops every icon in it, and returns each to the pool of its own kind.
    void Clear();

    ENGINE_FIELDS(MovingObjectsWindow, (Velto::GUI::WindowBase));
};

}  // namespace Quarn::Pellando
