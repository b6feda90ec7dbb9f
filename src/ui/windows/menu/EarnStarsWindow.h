#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

/// Tells the player that stars are won in levels, and offers to play one.
class EarnStarsWindow : public Velto::GUI::WindowBase {
public:
    void Confirm();
    void Close() override;
    void ShowTasksWindowOnClose() { showTasksWindowOnClose = true; }

private:
    bool showTasksWindowOnClose = false;

    ENGINE_FIELDS(EarnStarsWindow, (Velto::GUI::WindowBase), Confirm);
};

}  // namespace Quarn::Pellando
