#pragma once

#include "engine/canvas/Text.h"
#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

/// Holds the cheats and the test tools. Its template shows them only in a development build or with the developer keys.
class CheatsWindow : public Velto::GUI::WindowBase {
    ENGINE_FIELDS(CheatsWindow, (Velto::GUI::WindowBase));
};

/// Marks where the menu's cheats end and the level's begin.
class MetaCoreCheatsSeparation : public Engine::Component {
    ENGINE_FIELDS(MetaCoreCheatsSeparation, (Engine::Component));
};

/// Base of the views that a player must never see: each switches its object off.
class CheatView : public Engine::Component {
    void Awake() override { SetActive(false); }

    ENGINE_FIELDS(CheatView, (Engine::Component));
};

/// The place of the frame rate.
class FpsCounterView : public CheatView {
    ENGINE_FIELDS(FpsCounterView, (CheatView));
};

/// The place of the build's version.
class BuildInfoChanger : public CheatView {
    ENGINE_FIELDS(BuildInfoChanger, (CheatView));
};

/// The place of the designers' note on the level.
class LevelDescriptionChanger : public CheatView {
    ENGINE_FIELDS(LevelDescriptionChanger, (CheatView));
};

/// The place of the button that wipes the profile. It only refuses.
class CheatProfileReset : public CheatView {
public:
    void ProfileReset();

private:
    Engine::Handle<Engine::Text> resultText;

    ENGINE_FIELDS(CheatProfileReset, (CheatView), resultText, ProfileReset);
};

}  // namespace Quarn::Pellando
