#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

/// Explains the victory streak. Closing it brings the briefing back.
class StreakVictoryInfoWindow : public Velto::GUI::WindowBase {
public:
    void Play() { Close(); }

    ENGINE_FIELDS(StreakVictoryInfoWindow, (Velto::GUI::WindowBase), Play);
};

}  // namespace Quarn::Pellando
