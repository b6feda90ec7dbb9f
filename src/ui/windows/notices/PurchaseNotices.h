#pragma once

#include "ui/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

/// Covers the game while a purchase runs. If that takes long it can be closed, and the purchase goes on behind it.
class PurchaseInProgressWindow : public Velto::GUI::WindowBase {
    void Start() override;

    Engine::Handle<Engine::Object> loadingImageTransform;
    std::vector<Engine::Handle<Engine::Object>> shownWhenSlow;
    float patience = 0;  // real seconds until then

    ENGINE_FIELDS(PurchaseInProgressWindow, (Velto::GUI::WindowBase), loadingImageTransform, shownWhenSlow, patience);
};

/// Thanks the player, in place of any offer that is open.
class PurchaseSuccessWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;

    ENGINE_FIELDS(PurchaseSuccessWindow, (Velto::GUI::WindowBase));
};

/// A purchase has failed, at whichever step.
class PurchaseErrorWindow : public Velto::GUI::WindowBase {
    ENGINE_FIELDS(PurchaseErrorWindow, (Velto::GUI::WindowBase));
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
