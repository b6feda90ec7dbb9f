/*
 * Times the windows of one type by watching the container's add and remove events. An add clears
 * the total and starts a routine that runs each frame; a remove stops it and fires the total with
 * the window's type. The focus signal only decides whether a frame's time is added, so the routine
 * keeps running without focus.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/AnalyticsSignals.h"
#include "foundation/signals/ApplicationSignals.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

/// Measures how long a window is open while the game has the focus, paused or not, and signals that when it closes.
template <class Window>
class WindowTimeSpentDataCollector : public Engine::IInitializable {
public:
    void Initialize() override {
        subscriptions += windowsContainer->OnWindowAdd.Subscribe(this, &WindowTimeSpentDataCollector::OnWindowAdd);
        subscriptions +=
            windowsContainer->OnWindowRemove.Subscribe(this, &WindowTimeSpentDataCollector::OnWindowRemove);
        subscriptions += signalBus->Subscribe<ApplicationFocusSignal>(
            [this](const ApplicationFocusSignal& signal) { hasFocus = signal.hasFocus; });
    }

private:
    void OnWindowAdd(Velto::GUI::WindowLayer, const Velto::GUI::WindowBase& window) {
        // The container announces other windows too, which this cast filters out; a class derived
        // from `Window` passes.
        if (dynamic_cast<const Window*>(&window)) {
            timeSpentInSeconds = 0;
            counting = scheduler->Run(Count());
        }
    }

    void OnWindowRemove(const Velto::GUI::WindowBase& window) {
        if (dynamic_cast<const Window*>(&window)) {
            counting.Stop();
            signalBus->Fire(WindowTimeSpentSignal{Engine::TypeId::Of<Window>(), timeSpentInSeconds});
        }
    }

    Engine::Routine Count() {
        // Has no end of its own: OnWindowRemove stops it.
        while (true) {
            co_await Engine::NextFrame();
            // Unscaled time also passes while the game is paused. 100 frames of 0.02 s add 2 s
            // with focus and nothing without it.
            timeSpentInSeconds += hasFocus ? Engine::UnscaledDeltaTime() : 0;
        }
    }

    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    float timeSpentInSeconds = 0;
    // Assumed until the first focus signal arrives.
    bool hasFocus = true;
    Engine::RunningRoutine counting;
    Engine::Subscriptions subscriptions;
};

using PauseWindowTimeSpentDataCollector = WindowTimeSpentDataCollector<PauseWindow>;
using SettingsWindowTimeSpentDataCollector = WindowTimeSpentDataCollector<SettingsWindow>;

}  // namespace Quarn::Pellando
