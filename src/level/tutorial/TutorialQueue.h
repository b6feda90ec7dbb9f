#pragma once

#include "foundation/tutorial/Id.h"
#include "foundation/tutorial/TutorialTypes.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class Button;
class EventSystem;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

class TutorialButton;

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
    TutorialButton* TryGetTargetButton(Id id) const;
    Engine::Routine ActivateStep(Engine::Handle<TutorialButton> button);
    bool SetUpStep(Velto::GUI::WindowBase& window, TutorialButton& button);
    void OnTargetButtonClicked(Velto::GUI::WindowBase& window);

    bool IsNextStepIn(const Velto::GUI::WindowBase& window) const;
    bool IsNextStepInOpenWindow() const;
    bool IsReady(const Engine::Button& button) const;

    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::EventSystem> eventSystem;
    TutorialTypes tutorialType = {};
    std::vector<UiTutorialStep> steps;

    // Rises when a step is shown, not when it is done: its button may open the next step's window before we hear of it.
    std::size_t currentStepIndex = 0;
    Engine::Handle<Velto::GUI::WindowBase> handlingWindow;
    bool isPlaying = false;
    Engine::Subscription waiting;
    Engine::Subscription abandonment;
    Engine::RunningRoutine activation;

    ENGINE_FIELDS(TutorialQueue, (Engine::Component), tutorialType, steps);
};

}  // namespace Quarn::Pellando
