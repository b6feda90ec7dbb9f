/*
 * Plays the show that follows a payment, as a chain of states that each hand over to the next.
 * Stars fly to the task row, the task list closes, the main menu closes, the item is built and
 * admired for a while, and the menu returns. The states share nothing but the machine: each holds
 * its own copy of the request. Steps wait for callbacks, signals or timers rather than being
 * polled, so a step that finds nothing to wait for must move on by itself.
 */
#include "ui/windows/locations/LocationStateMachine.h"

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "engine/canvas/Canvas.h"
#include "engine/inject/SignalBus.h"
#include "foundation/input/UiInputToggler.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "level/presentation/flying/MovingObject.h"
#include "meta/locations/Location.h"
#include "ui/views/StarViewSortConfig.h"
#include "ui/windows/flying/MovingObjectsWindow.h"
#include "ui/windows/locations/LocationsWindow.h"
#include "ui/windows/locations/TaskItem.h"
#include "ui/windows/locations/TasksWindow.h"
#include "ui/windows/menu/CommonHUDWindow.h"
#include "ui/windows/menu/MainMenuWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

namespace {

using Velto::GUI::WindowLayer;

/// Base of the steps of a build, each of which switches to the next when it is over.
class LocationState : public Velto::Common::DummyState {
public:
    LocationState(LocationStateMachine& machine, LocationInput input) : machine(machine), input(std::move(input)) {}

protected:
    LocationStateMachine& machine;
    LocationInput input;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Injected<ExtendedSoundPlayer> soundPlayer{"Multiple"};
    Engine::Injected<Engine::RoutineScheduler> scheduler;
};

/// Brings the menu back, and with it the task list if that was the last item.
class ShowMenuWindowLocationState : public LocationState {
public:
    using LocationState::LocationState;

    void Enter() override {
        windowShower->Show<MainMenuWindow>(WindowLayer::Main);
        const auto* locations = windowsContainer->TryGetWindow<LocationsWindow>();
        // With the last item built, the list opens by itself, since its full bar is what leads to
        // the chest. Otherwise the built item waits in LocationsWindow until the player opens the
        // list.
        if (locations && locations->CurrentLocation()->AllItemsBuilt()) {
            windowShower->Show<TasksWindow>(WindowLayer::Foreground);
        }
    }
};

/// The item goes up.
class OpenItemLocationState : public LocationState {
public:
    using LocationState::LocationState;

    void Enter() override {
        // The delay counts from the moment Build calls back, not from the moment it is asked to
        // start.
        input.locationItem->Build([this] { admiring = scheduler->Run(Admire()); });
    }

private:
    Engine::Routine Admire() {
        input.locationItem->PlayVfx();
        // LocationsWindow listens for this to store the new built share, so it is fired before the
        // delay and not after it.
        signalBus->Fire(OnLocationItemBuiltSignal{input.locationItem->AnalyticsId(), input.price});
        co_await Engine::Seconds(delayConfig->delay);
        machine.SetState<ShowMenuWindowLocationState>();
    }

    Engine::Injected<LocationItemAfterBuildDelayConfig> delayConfig;
    Engine::RunningRoutine admiring;
};

/// Closes a window, and goes on when its signal says that it has closed.
template <class Window, class ClosedSignal, class NextState>
class CloseWindowLocationState : public LocationState {
public:
    using LocationState::LocationState;

    void Enter() override {
        // Subscribed before the window is asked to close, because the signal can come from inside
        // that very call, as it does in TasksWindow::Close. Subscribing afterwards would miss it
        // and the show would stop here.
        closed = signalBus->Subscribe<ClosedSignal>([this] { machine.SetState<NextState>(); });
        // A false result is taken to mean that no signal will follow, so the step ends at once.
        if (!windowShower->Close<Window>()) {
            machine.SetState<NextState>();
        }
    }

    // Without this, the player closing the same window later, outside a build, would push the
    // machine into the next step again.
    void Exit() override { closed = {}; }

private:
    Engine::Subscription closed;
};

using CloseMenuWindowLocationState =
    CloseWindowLocationState<MainMenuWindow, CloseMainMenuWindowSignal, OpenItemLocationState>;
using CloseTaskWindowLocationState =
    CloseWindowLocationState<TasksWindow, CloseTaskWindowSignal, CloseMenuWindowLocationState>;

/// The stars fly, one by one, from their counter to the task.
class IdleLocationState : public LocationState {
public:
    using LocationState::LocationState;

    void Enter() override {
        const auto* hud = windowsContainer->TryGetWindow<CommonHUDWindow>();
        const auto* sky = windowsContainer->TryGetWindow<MovingObjectsWindow>();
        // An item without a price has no stars to send, and without the counter or the flying
        // layer there is no start or no canvas for them. The build goes on without the flight.
        if (input.price <= 0 || !hud || !sky) {
            machine.SetState<CloseTaskWindowLocationState>();
            return;
        }
        canvas = sky->RequireComponent<Engine::Canvas>();
        // One above the order that TasksWindow gives the star counter, so that the stars are drawn
        // over the counter they leave.
        canvas->SetSortingOrder(starViewSortConfig->sortingOrder + 1);
        canvas->SetOverrideSorting(true);
        uiInputToggler->Disable();
        launching = scheduler->Run(LaunchStars(hud->StarIcon().GetObject().Position()));
    }

    void Exit() override {
        uiInputToggler->Enable();
        // Null when the flight was skipped, as Enter then left before taking the canvas.
        if (canvas) {
            canvas->SetOverrideSorting(false);
        }
    }

private:
    static constexpr float StarSpacing = 0.4f;  // seconds
    static constexpr float FlightDuration = 0.6f;
    static constexpr int FlightTurns = 3;

    Engine::Routine LaunchStars(Engine::Vec3 from) {
        // Counts from 1, so that the last star is the one whose number equals the price. For a
        // price of 3 the stars leave at 0, 0.4 and 0.8 seconds, and the last lands at about 1.4.
        for (int launched = 1; launched <= input.price; ++launched) {
            MovingObject& star = starPool->Spawn();
            star.GetObject().SetParent(canvas->GetObject());
            star.GetObject().SetPosition(from);
            star.GetObject().SetLocalScale(Engine::Vec3(1));
            soundPlayer->Play(SoundEventType::ui_star_flyout);
            // isLast is worked out at launch and captured by value. A flight outlasts the spacing,
            // so by the time the first star lands the counter already stands at 2.
            star.MoveTo({.destination = input.to, .duration = FlightDuration, .rotations = FlightTurns},
                        input.taskItem->Guard([this, &star, isLast = launched == input.price] { Land(star, isLast); }));
            co_await Engine::Seconds(StarSpacing);
        }
    }

    void Land(MovingObject& star, bool isLast) {
        // Every landing shakes the button, but the list closes only on the callback of the last
        // hit, so that the final shake is not cut off.
        input.taskItem->HitButton([this, isLast] {
            if (isLast) {
                machine.SetState<CloseTaskWindowLocationState>();
            }
        });
        soundPlayer->Play(SoundEventType::ui_star_flyin);
        starPool->Despawn(star);
    }

    Engine::Injected<MovingObjectPool> starPool{MovingObjectType::Star};
    Engine::Injected<StarViewSortConfig> starViewSortConfig;
    Engine::Injected<UiInputToggler> uiInputToggler;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::RunningRoutine launching;
};

}  // namespace

// Called once per build. The states are created anew with the request copied into them, because
// the caller's input is a local of TaskItem::OnClick and is gone long before the stars land.
void LocationStateMachine::Initialize(const LocationInput& input) {
    const auto add = [&]<class... States>() { (AddState<States>(container->Create<States>(*this, input)), ...); };
    add.operator()<IdleLocationState, CloseTaskWindowLocationState, CloseMenuWindowLocationState, OpenItemLocationState,
                   ShowMenuWindowLocationState>();
    // Entering the first state starts the show at once, so all the states it may lead to have to
    // be added before this.
    StateMachine::Initialize(*TryGetState<IdleLocationState>());
}

}  // namespace Quarn::Pellando
