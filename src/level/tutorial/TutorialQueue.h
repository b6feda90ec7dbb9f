#pragma once

#include "level/tutorial/Id.h"
#include "level/tutorial/TutorialTypes.h"
#include "ui/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class TutorialButton;
class TutorialWindow;

/// One button to press, and the window that it is in.
struct UiTutorialStep {
    Id id = {};
    std::string windowType;   // the name of the window's own class; a base class does not match
    bool duringPlay = false;  // waits until the bonuses are over and the level's time runs

    ENGINE_FIELDS(UiTutorialStep, (), id, windowType, duringPlay);
};

/// One tutorial: while active, it points at its buttons one after another, each when its window next opens.
class TutorialQueue : public Engine::Component {
public:
    TutorialTypes TutorialType() const { return tutorialType; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Compare(Velto::GUI::WindowLayer layer, Velto::GUI::WindowBase& window);
    void CheckWindowStateIsOpened(Velto::GUI::WindowState state);
    void ShowNextStep();
    void RetryOnChange(TutorialButton& button);
    TutorialButton* TryGetTargetButton(Id id) const;
    void ActivateStep(TutorialButton& button);
    bool SetUpStep(TutorialWindow& window, TutorialButton& button);
    void OnTargetButtonClicked(TutorialWindow& window);

    bool IsNextStepIn(const Velto::GUI::WindowBase& window) const;
    bool IsNextStepInOpenWindow() const;
    bool IsCovered() const;

    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Injected<Engine::SignalBus> signalBus;
    TutorialTypes tutorialType = {};
    std::vector<UiTutorialStep> steps;

    // Rises when a step is shown, not when it is done: its button may open the next step's window before we hear of it.
    std::size_t currentStepIndex = 0;
    Engine::Handle<Velto::GUI::WindowBase> handlingWindow;
    std::vector<Engine::Handle<Velto::GUI::WindowBase>> popups;  // opened over it
    bool isPlaying = false;
    Engine::Subscriptions waiting;
    Engine::Subscription abandonment;
    Engine::RunningRoutine retry;

    ENGINE_FIELDS(TutorialQueue, (Engine::Component), tutorialType, steps);
};

}  // namespace Quarn::Pellando
