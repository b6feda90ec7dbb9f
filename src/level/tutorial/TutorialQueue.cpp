/*
 * Leads the player through a list of steps, each tied to a button in a certain type of window.
 * When that window is added, the queue waits for it to open, then for the button to be usable, and
 * finally puts the tutorial window over it. A press reports the step and either moves on inside
 * the same tutorial window or closes it, and the next step then waits for its own window. The step
 * index moves when a step is shown, not when it is pressed.
 */
#include "level/tutorial/TutorialQueue.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/TutorialSignals.h"
#include "level/tutorial/DescriptionProvider.h"
#include "level/tutorial/ITutorialWindow.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

using namespace Velto::GUI;

class TutorialWindow;

ENGINE_COMPONENT(TutorialQueue);

void TutorialQueue::OnEnable() {
    currentStepIndex = 0;
    KeepWhileEnabled(windowsContainer->OnWindowAdd.Subscribe(this, &TutorialQueue::Compare));
    KeepWhileEnabled(signalBus->Subscribe<LevelSpawnBeginSignal>([this] { isPlaying = false; }));
    KeepWhileEnabled(signalBus->Subscribe<PlayingStartSignal>([this] { isPlaying = true; }));
}

void TutorialQueue::OnDisable() {
    // These two are replaced by hand as steps go by, so they are dropped by hand here.
    waiting.Reset();
    abandonment.Reset();
}

void TutorialQueue::Compare(WindowLayer, WindowBase& window) {
    if (IsNextStepIn(window)) {
        handlingWindow = window;
        // An activation still waiting on an earlier window must not run beside the one for this
        // window.
        activation.Stop();
        waiting = window.StateChanged.Subscribe(this, &TutorialQueue::CheckWindowStateIsOpened);
    }
}

void TutorialQueue::CheckWindowStateIsOpened(WindowState state) {
    if (state == WindowState::Opened) {
        ShowNextStep();
    }
}

void TutorialQueue::ShowNextStep() {
    // Whichever event led here, the window's state or the button, has done its work.
    waiting.Reset();
    TutorialButton* button = TryGetTargetButton(steps[currentStepIndex].id);
    if (!button) {
        return;
    }
    if (button->GetButton().IsInteractable()) {
        activation = Run(ActivateStep(*button));
    } else {
        // Comes back through this method, so the button is looked up afresh.
        waiting = button->BecameInteractable.Subscribe([this] { ShowNextStep(); });
    }
}

TutorialButton* TutorialQueue::TryGetTargetButton(Id id) const {
    for (TutorialButton* button : handlingWindow->GetObject().GetComponentsInChildren<TutorialButton>()) {
        // Hidden buttons with the same id are passed over; the first visible one wins.
        if (button->GetId() == id && button->GetObject().IsActiveInHierarchy()) {
            return button;
        }
    }
    Engine::Log::Warning(
        "<color=red>No tutorial button with id: {0} in window: {1}. Needed for tutorial of type: {2}</color>",
        Engine::EnumName(id), handlingWindow->GetObject().Name(), Engine::EnumName(tutorialType));
    return nullptr;
}

// Takes a handle, because the button may be destroyed while the routine waits.
Engine::Routine TutorialQueue::ActivateStep(Engine::Handle<TutorialButton> button) {
    const auto isGone = [&] { return !button || !IsNextStepInOpenWindow(); };
    // `isGone` is asked first, which keeps `IsReady` from touching a lost button or a step past
    // the end.
    co_await Engine::Until([&] { return isGone() || IsReady(button->GetButton()); });
    if (isGone()) {
        co_return;
    }
    WindowBase* window = windowShower->Show(Velto::GUI::WindowType<TutorialWindow>, WindowLayer::Foreground);
    if (window && !SetUpStep(*window, *button)) {
        // Without a text there is no step to show, so the cover is taken away at once.
        window->Close();
    }
}

bool TutorialQueue::SetUpStep(WindowBase& window, TutorialButton& button) {
    const std::string description = RequireComponent<DescriptionProvider>().GetDescription(button);
    if (description.empty()) {
        // Leaves before the index moves, so the step remains the next one.
        return false;
    }
    dynamic_cast<ITutorialWindow&>(window).Setup(
        button.GetButton(), description, Guard([this](WindowBase& pressedIn) { OnTargetButtonClicked(pressedIn); }));
    // A step whose spotlight goes before the button is pressed comes again with its window.
    abandonment = window.OnClose.Subscribe([this, shown = currentStepIndex++] { currentStepIndex = shown; });
    return true;
}

void TutorialQueue::OnTargetButtonClicked(WindowBase& window) {
    // Must precede the `Close` below, which would otherwise count as abandonment and set the index
    // back.
    abandonment.Reset();
    // The index already points past the shown step. With two steps, the first press finds 1 and
    // reports step 0; the second finds 2, reports step 1 and completes the tutorial.
    signalBus->Fire(CompleteTutorialStepSignal{tutorialType, steps[currentStepIndex - 1].id});
    if (currentStepIndex == steps.size()) {
        signalBus->Fire(CompleteTutorialSignal{tutorialType});
    } else if (IsNextStepInOpenWindow()) {
        TutorialButton* next = TryGetTargetButton(steps[currentStepIndex].id);
        if (next && SetUpStep(window, *next)) {
            // The tutorial window is already open, so the new step needs this call to appear.
            dynamic_cast<ITutorialWindow&>(window).UpdateData();
            return;
        }
    }
    // Reached after the last step, and also when the next one belongs to another window or lacks a
    // button or text.
    window.Close();
}

bool TutorialQueue::IsNextStepIn(const WindowBase& window) const {
    // The bound is tested first, because the index equals the size once the last step is shown.
    // The name is that of the window's actual class, so a derived window does not match its base.
    return currentStepIndex < steps.size() &&
           steps[currentStepIndex].windowType == Engine::ShortTypeName(typeid(window));
}

bool TutorialQueue::IsNextStepInOpenWindow() const {
    return handlingWindow && handlingWindow->CurrentState() == WindowState::Opened && IsNextStepIn(*handlingWindow);
}

bool TutorialQueue::IsReady(const Engine::Button& button) const {
    // Steps marked for play wait until the level has started.
    if (steps[currentStepIndex].duringPlay && !isPlaying) {
        return false;
    }
    // Only a button that the player could press now: a pop-up, a reward in flight or another tutorial comes first.
    return !windowsContainer->Contains(Velto::GUI::WindowType<TutorialWindow>) && eventSystem->IsEnabled() &&
           button.IsInteractable() &&
           eventSystem->HandlerAt(button.GetRectTransform().ScreenBounds().Center()) == &button;
}

}  // namespace Quarn::Pellando
