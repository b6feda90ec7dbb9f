#include "engine/core/Routine.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "tests/support/CanvasRig.h"
#include "tests/support/ReferencePictures.h"
#include "ui/windows/results/LevelCompleteAnnouncerWindow.h"
#include "velto/gui/windows/WindowShower.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

/// A base of the fixture, so that the context outlives the engine.
struct WithContext {
    Engine::Window window{"Test", {216, 384}, Engine::Window::Kind::Offscreen};
};

/// Windows drawn on a screen of a fifth of the reference size, against their references.
class WindowPicture : public testing::Test, public WithContext, public Testing::CanvasRig {
protected:
    WindowPicture() {
        screen.Resize(window.PixelSize());
        // The announcer tells the game that it is up.
        const auto bus = std::make_shared<Engine::SignalBus>();
        bus->Declare<LevelCompleteAnnounceSignal>();
        Scope().BindInstance(bus);
    }

    Engine::Picture Draw() {
        runtime.Draw();
        EXPECT_EQ(log.Errors(), std::vector<std::string>());
        return window.Capture();
    }
};

// Its caption is a skeleton part of the way through its entrance, under a rain of confetti.
TEST_F(WindowPicture, TheWinAnnouncerHalfWayIn) {
    const Engine::Handle announcer = Scope().Resolve<Velto::GUI::WindowShower>().Show<LevelCompleteAnnouncerWindow>(
        Velto::GUI::WindowLayer::Foreground);
    const Engine::RunningRoutine sequence =
        Scope().Resolve<Engine::RoutineScheduler>().Run(announcer->ShowTextAnimationAfterDelay(0, 5));
    Wait(0.6);
    EXPECT_TRUE(Testing::LooksLikeReference(Draw(), "win-announcer"));
}

}  // namespace
}  // namespace Quarn::Pellando
