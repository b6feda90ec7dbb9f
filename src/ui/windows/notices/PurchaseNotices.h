#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

class IPauseHandler;
class MenuChecker;

/// Covers the game while a purchase runs. If that takes long it can be closed, and the purchase goes on behind it.
class PurchaseInProgressWindow : public Velto::GUI::WindowBase {
    void Start() override;

    Engine::Handle<Engine::Object> loadingImageTransform;
    std::vector<Engine::Handle<Engine::Object>> shownWhenSlow;
    float patience = 0;  // real seconds until then

    ENGINE_FIELDS(PurchaseInProgressWindow, (Velto::GUI::WindowBase), loadingImageTransform, shownWhenSlow, patience);
};

/// The end of a purchase. It can come after the progress notice was closed and play went on, so it holds a
/// running level until the player has read it.
class PurchaseOutcomeWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;
    void Close() override;

private:
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<MenuChecker> menuChecker;
    bool holdsLevel = false;  // only then does closing resume: a window below may hold the level too

    ENGINE_FIELDS(PurchaseOutcomeWindow, (Velto::GUI::WindowBase));
};

/// Thanks the player, in place of any offer that is open.
class PurchaseSuccessWindow : public PurchaseOutcomeWindow {
public:
    void Show() override;

    ENGINE_FIELDS(PurchaseSuccessWindow, (PurchaseOutcomeWindow));
};

/// A purchase has failed, at whichever step.
class PurchaseErrorWindow : public PurchaseOutcomeWindow {
    ENGINE_FIELDS(PurchaseErrorWindow, (PurchaseOutcomeWindow));
};

/// The player has called a purchase off.
class PurchaseCanceledWindow : public Velto::GUI::WindowBase {
    ENGINE_FIELDS(PurchaseCanceledWindow, (Velto::GUI::WindowBase));
};

/// Earlier purchases are back. It returns to the settings, where the player asked for them.
class PurchasesRestoredWindow : public Velto::GUI::WindowBase {
public:
    void Close() override;

    ENGINE_FIELDS(PurchasesRestoredWindow, (Velto::GUI::WindowBase));
};

}  // namespace Quarn::Pellando
