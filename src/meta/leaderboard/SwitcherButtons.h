/*
 * Ties the leaderboard's tabs together through one injected Switcher. A click lets the subclass
 * write its half of the choice and then fires LeaderboardListChangeSignal, on which each
 * visualiser compares its own value with the Switcher. Buttons and visualisers do not call each
 * other, so a visualiser must be given the same value as the button it colours.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/leaderboard/LeaderboardContainer.h"

namespace Engine {
class Image;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

/// A tab of the leaderboard: a click changes one half of the choice and announces the chosen list.
class SwitcherButtonBase : public Engine::Component {
public:
    // A click on the tab that is already chosen announces its list again.
    void Click();

protected:
    // Only writes the choice; Click does the announcing afterwards.
    virtual void OnButtonClicked() = 0;

    Engine::Injected<Switcher> switcher;

private:
    Engine::Injected<LeaderboardContainer> leaderboardContainer;
    Engine::Injected<Engine::SignalBus> signalBus;

    ENGINE_FIELDS(SwitcherButtonBase, (Engine::Component), Click);
};

class TypeButton : public SwitcherButtonBase {
    void OnButtonClicked() override { switcher->type = leaderboardType; }

    LeaderboardType leaderboardType = {};

    ENGINE_FIELDS(TypeButton, (SwitcherButtonBase), leaderboardType);
};

// Leaves the type alone, so a change from Global to Local keeps players or clans as chosen.
class RegionButton : public SwitcherButtonBase {
    void OnButtonClicked() override { switcher->regionType = regionType; }

    LeaderboardRegionType regionType = {};

    ENGINE_FIELDS(RegionButton, (SwitcherButtonBase), regionType);
};

/// Tints a tab while it is the chosen one.
class ButtonPressedVisualiserBase : public Engine::Component {
protected:
    // Asked again on each signal, so the answer has to come from the current Switcher.
    virtual bool IsChosen() const = 0;

    Engine::Injected<Switcher> switcher;

private:
    void OnEnable() override;
    void OnListChange();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Handle<Engine::Image> buttonImage;
    Engine::Color chosenColor{0, 1, 0};

    ENGINE_FIELDS(ButtonPressedVisualiserBase, (Engine::Component), buttonImage, chosenColor);
};

class TypeButtonVisualiser : public ButtonPressedVisualiserBase {
    bool IsChosen() const override { return switcher->type == type; }

    LeaderboardType type = {};

    ENGINE_FIELDS(TypeButtonVisualiser, (ButtonPressedVisualiserBase), type);
};

class RegionButtonVisualiser : public ButtonPressedVisualiserBase {
    bool IsChosen() const override { return switcher->regionType == regionType; }

    LeaderboardRegionType regionType = {};

    ENGINE_FIELDS(RegionButtonVisualiser, (ButtonPressedVisualiserBase), regionType);
};

}  // namespace Quarn::Pellando
