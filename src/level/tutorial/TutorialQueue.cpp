#include "level/tutorial/TutorialQueue.h"

#include "engine/canvas/controls/Button.h"
#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/TutorialSignals.h"
#include "level/tutorial/DescriptionProvider.h"
#include "ui/gui/windows/WindowShower.h"
#include "ui/windows/tutorial/TutorialWindow.h"

namespace Quarn::Pellando {

using namespace Velto::GUI;

ENGINE_COMPONENT(TutorialQueue);

void TutorialQueue::OnEnable() {
    currentStepIndex = 0;
    KeepWhileEnabled(windowsContainer->OnWindowAdd.Subscribe(this, &TutorialQueue::Compare));
    KeepWhileEnabled(signalBus->Subscribe<LevelSpawnBeginSignal>([this] { isPlaying = false; }));
    KeepWhileEnabled(signalBus->Subscribe<PlayingStartSignal>([this] { isPlaying = true; }));
}

void TutorialQueue::OnDisable() {
    waiting.Clear();
    abandonment.Reset();
}

void TutorialQueue::Compare(WindowLayer layer, WindowBase& window) {
    if (IsNextStepIn(window)) {
        handlingWindow = window;
        popups.clear();
        retry.Stop();
        waiting.Clear();
        waiting += window.StateChanged.Subscribe(this, &TutorialQueue::CheckWindowStateIsOpened);
    } else if (handlingWindow && layer == WindowLayer::Foreground) {
        popups.emplace_back(window);
    }
}

void TutorialQueue::CheckWindowStateIsOpened(WindowState state) {
    if (state == WindowState::Opened) {
        ShowNextStep();
    }
}

void TutorialQueue::ShowNextStep() {
    waiting.Clear();
    if (!IsNextStepInOpenWindow()) {
        return;
    }
    const UiTutorialStep& step = steps[currentStepIndex];
    TutorialButton* button = TryGetTargetButton(step.id);
    if (!button) {
        return;
    }
    if (button->GetButton().IsInteractable() && !IsCovered() && (isPlaying || !step.duringPlay)) {
        ActivateStep(*button);
    } else {
        RetryOnChange(*button);
    }
}

void TutorialQueue::RetryOnChange(TutorialButton& button) {
    // A frame later, when everyone else has heard of the change too: the timer starts after its signal, for one.
    const auto again = [this] { retry = Run(Engine::After(Engine::NextFrame(), [this] { ShowNextStep(); })); };
    waiting += button.BecameInteractable.Subscribe(again);
    waiting += windowsContainer->OnWindowRemove.Subscribe(again);
    waiting += signalBus->Subscribe<PlayingStartSignal>(again);
}

TutorialButton* TutorialQueue::TryGetTargetButton(Id id) const {
    for (TutorialButton* button : handlingWindow->GetObject().GetComponentsInChildren<TutorialButton>()) {
        if (button->GetId() == id && button->GetObject().IsActiveInHierarchy()) {
            return button;
        }
    }
    Engine::Log::Warning(
        "<color=red>No tutorial button with id: {0} in window: {1}. Needed for tutorial of type: {2}</color>",
        Engine::EnumName(id), handlingWindow->GetObject().Name(), Engine::EnumName(tutorialType));
    return nullptr;
}

void TutorialQueue::ActivateStep(TutorialButton& button) {
    auto* window = windowShower->Show<TutorialWindow>(WindowLayer::Foreground);
    if (window && !SetUpStep(*window, button)) {
        window->Close();
    }
}

bool TutorialQueue::SetUpStep(TutorialWindow& window, TutorialButton& button) {
    const std::string description = RequireComponent<DescriptionProvider>().GetDescription(button);
    if (description.empty()) {
        return false;
    }
    window.Setup(button.GetButton(), description,
                 Guard([this](TutorialWindow& pressedIn) { OnTargetButtonClicked(pressedIn); }));
    // A step whose spotlight goes before the button is pressed comes again with its window.
    abandonment = window.OnClose.Subscribe([this, shown = currentStepIndex++] { currentStepIndex = shown; });
    return true;
}

void TutorialQueue::OnTargetButtonClicked(TutorialWindow& window) {
    abandonment.Reset();
    signalBus->Fire(CompleteTutorialStepSignal{tutorialType, steps[currentStepIndex - 1].id});
    if (currentStepIndex == steps.size()) {
        signalBus->Fire(CompleteTutorialSignal{tutorialType});
    } else if (IsNextStepInOpenWindow()) {
        TutorialButton* next = TryGetTargetButton(steps[currentStepIndex].id);
        if (next && SetUpStep(window, *next)) {
            window.UpdateData();
            return;
        }
    }
    window.Close();
}

bool TutorialQueue::IsNextStepIn(const WindowBase& window) const {
    return currentStepIndex < steps.size() &&
           steps[currentStepIndex].windowType == Engine::ShortTypeName(typeid(window));
}

bool TutorialQueue::IsNextStepInOpenWindow() const {
    return handlingWindow && handlingWindow->CurrentState() == WindowState::Opened && IsNextStepIn(*handlingWindow);
}

bool TutorialQueue::IsCovered() const {
    // Tutorials that are due in the same window take turns, and none lifts its button through a pop-up.
    return windowsContainer->Contains<TutorialWindow>() || std::ranges::any_of(popups, [](const auto& popup) {
               return popup && popup->CurrentState() < WindowState::Closing;
           });
}

}  // namespace Quarn::Pellando
