/*
 * Runs the game headless at a fixed frame length and offers what a player or the system can do to
 * it: pointer, resizing, going to the background, network and sudden death at a write. Pointer
 * calls set the input and then run a frame, in which the game sees it. Services are looked up in
 * the active scene's scope for each call, since a frame may change the scene. State and Shot
 * report what the game has come to.
 */
#include "tests/playtest/Driver.h"

#include "app/Game.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/host/Application.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "level/loop/CoreGameLoop.h"
#include "level/timer/Timer.h"
#include "profile/commit/UserServerProfileData.h"
#include "simulation/drag/UnitSelectorSystem.h"
#include "tests/playtest/BoardBot.h"
#include "tests/playtest/BoardState.h"
#include "tests/playtest/InterfaceState.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <mutex>

namespace Quarn::Pellando {
namespace {

GameOptions Headless(GameOptions options) {
    Engine::RuntimeSettings& runtime = options.runtime;
    runtime.headless = true;
    // Without a seed from the caller it is 1, so that runs can be repeated. The start time,
    // however, defaults to the present.
    runtime.seed = runtime.seed.value_or(1);
    runtime.simulatedStart = runtime.simulatedStart.value_or(Engine::Clock().UtcNow());
    return options;
}

Engine::Json GameStateName(Engine::Scene& active) {
    const auto* loop = active.Root().GetComponentInChildren<CoreGameLoop>();
    // A scene without a game loop gives JSON null.
    return loop ? Engine::Json(Engine::ShortTypeName(typeid(*loop->StateMachine().CurrentState()))) : Engine::Json();
}

long FramesIn(double seconds) {
    // 0.1 s makes 6 frames. Rounding keeps a quotient just below a whole number from losing a
    // frame; less than half a frame makes none.
    return std::lround(seconds / Driver::FrameSeconds);
}

bool IsBoardCovered(Engine::Container& scope) {
    const auto isPopUp = [](const Velto::GUI::WindowBase* window) {
        return window->GetObject().Parent()->Name() == Engine::EnumName(Velto::GUI::WindowLayer::Foreground);
    };
    const Engine::Vec2 middle = scope.Resolve<Engine::Screen>().SafeArea().Center();
    // Stopped time, something that takes a click in the middle of the safe area, or a window on
    // the foreground layer will do.
    return Engine::Clock::Current().TimeScale() == 0 || scope.Resolve<Engine::EventSystem>().HandlerAt(middle) ||
           std::ranges::any_of(scope.Resolve<Velto::GUI::WindowsContainer>().Windows(), isPopUp);
}

}  // namespace

Driver::Driver(GameOptions options) {
    // Must precede the game, whose database connection would otherwise keep the real file system.
    DatabaseWriteFaults::Prepare();
    game = std::make_unique<Game>(Headless(std::move(options)));
}

Driver::~Driver() {
    // Quits while the members still exist; they are destroyed after this body, the game first.
    Resolve<Engine::Application>().Quit();
}

void Driver::Step() {
    game->Runtime().RunFrame(FrameSeconds);
}

void Driver::Wait(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) {
        Step();
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first frame and again after the last, so with 0 seconds it
    // is checked once and no frame runs.
    for (long frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Driver::Press(Engine::Vec2 point) {
    auto& input = Resolve<Engine::Input>();
    input.MovePointer(Flip(Resolve<Engine::Screen>(), point));
    input.PressPointer();
    Step();
}

void Driver::Move(Engine::Vec2 point) {
    Resolve<Engine::Input>().MovePointer(Flip(Resolve<Engine::Screen>(), point));
    Step();
}

void Driver::Release() {
    Resolve<Engine::Input>().ReleasePointer();
    Step();
}

void Driver::Click(Engine::Vec2 point) {
    auto& input = Resolve<Engine::Input>();
    input.MovePointer(Flip(Resolve<Engine::Screen>(), point));
    input.PressPointer();
    // Release runs the single frame of a click, so press and release arrive together.
    Release();
}

int Driver::Solve(int mergeLimit) {
    // Without a unit selector in the scene there is no board to play.
    if (!Scope().TryResolve<UnitSelectorSystem>()) {
        return 0;
    }
    const Engine::Handle<Engine::Container> scene = Scope();
    // The handle is tested first: once the scene the bot began in is gone, the board counts as
    // blocked.
    const auto isBlocked = [&] { return !scene || IsBoardCovered(Scope()); };
    return BoardBot(
               Scope(), [this] { Step(); }, isBlocked)
        .Solve(mergeLimit);
}

void Driver::Resize(Engine::IVec2 size) {
    // Before the first picture there is no window; it will then be made in the screen's size of
    // that time.
    if (window) {
        window->Resize(size);
    }
    Resolve<Engine::Screen>().Resize(size);
    Step();
}

void Driver::Background(double seconds) {
    auto& application = Resolve<Engine::Application>();
    // The steps mirror each other around the skipped time. No frame runs in here, so the game's
    // frames meet the jump at the next step.
    Resolve<Engine::Input>().ReleasePointer();
    application.SetFocus(false);
    application.SetPaused(true);
    Engine::Clock::Current().Skip(seconds);
    application.SetPaused(false);
    application.SetFocus(true);
}

void Driver::SetNetwork(bool on) {
    Resolve<Engine::Application>().SetOnline(on);
}

void Driver::Draw() {
    if (!window) {
        window = std::make_unique<Engine::Window>("Pellando", Resolve<Engine::Screen>().Size(),
                                                  Engine::Window::Kind::Offscreen);
    }
    game->Runtime().Draw();
}

void Driver::DieAtWrite(int count, Writes which) {
    CutWrites([left = count, which](Writes write) mutable {
        // Writes of the other kind do not count down: with 3 and Files, database writes in between
        // change nothing. The signal cannot be caught, so no destructor or flush softens the end.
        if ((which == Writes::Any || which == write) && --left == 0) {
            std::raise(SIGKILL);
        }
        return false;
    });
}

void Driver::LoseDiskAtWrite(int count) {
    CutWrites([this, left = count](Writes) mutable {
        // With a count of 2 the first write passes, the second notes the frame and fails, and
        // later ones fail too. The test for more than 0 keeps the counter from running below zero,
        // which would let writes through again.
        if (left > 0 && --left == 0) {
            // Also on the sandbox's thread: the frame changes only as one begins, and what the frame's work waits for
            // has ended by then.
            diskLostAt = Engine::Clock::Current().Frame();
        }
        return left == 0;
    });
}

std::optional<std::uint64_t> Driver::DiskLostAt() const {
    // Read once, so that the comparison and the answer see the same value.
    const std::uint64_t lostAt = diskLostAt;
    return lostAt == NotLost ? std::nullopt : std::optional(lostAt);
}

void Driver::CutWrites(std::function<bool(Writes)> shouldFail) {
    // Both old knives go before a new one is set, so that no write is still put to the old count
    // meanwhile.
    knife.reset();
    databaseKnife.reset();
    // The files are written on the game's threads and the database on the sandbox's: both count on one tally.
    struct Tally {
        std::mutex mutex;
        std::function<bool(Writes)> shouldFail;
    };
    // Shared by both knives, and kept alive until the last of them is gone.
    auto tally = std::make_shared<Tally>();
    tally->shouldFail = std::move(shouldFail);
    const auto ask = [tally](Writes write) {
        // Without the lock two threads could change the count at the same time and miss the chosen
        // write.
        const std::scoped_lock lock(tally->mutex);
        return tally->shouldFail(write);
    };
    knife.emplace([ask] { return ask(Writes::Files); });
    databaseKnife.emplace([ask] { return ask(Writes::Database); });
}

void Driver::Shot(const std::filesystem::path& file) {
    Draw();
    // The game as it stands, with the art and the picture of a window that has just opened, which a player sees a few
    // frames later.
    auto& canvases = Resolve<Engine::CanvasSystem>();
    // Bounded, so a canvas that never becomes whole still gets its picture. Only drawing is
    // repeated; no game frame runs.
    for (int frame = 0; !canvases.IsWhole() && frame < Engine::CanvasSystem::MaxFramesHeld; ++frame) {
        canvases.WaitForPictures();
        Draw();
    }
    Engine::WritePng(window->Capture(), file);
}

Engine::Json Driver::State() {
    const Engine::Clock& clock = Engine::Clock::Current();
    Engine::Json state;
    state["frame"] = clock.Frame();
    Engine::Scene& active = game->Runtime().Services().Resolve<Engine::Scenes>().Active();
    state["scene"] = active.Name();

    state["gameState"] = GameStateName(active);

    state["timeScale"] = clock.TimeScale();
    state["timer"] = Resolve<Timer>().RemainingTimeInSeconds();

    state["windows"] = DescribeWindows(Scope());
    state["buttons"] = DescribeButtons(Scope());
    state["texts"] = DescribeTexts(Scope());

    state["units"] = DescribeUnits(Scope());

    // Set first, so that the key is there, as null, also without a profile.
    state["progress"] = nullptr;
    if (const auto& profile = Resolve<UserServerProfileData>(); profile.HasProfile()) {
        Engine::WriteJson(Engine::JsonWriter(state["progress"]), profile.Progress());
    }

    // The number alone; the texts come from Errors.
    state["errors"] = Errors().size();
    return state;
}

Engine::Container& Driver::Scope() {
    // Callers should not keep this reference across a step, after which another scene may be
    // active.
    return game->Runtime().Services().Resolve<Engine::Scenes>().Active().Scope();
}

Engine::Vec2 Driver::Flip(const Engine::Screen& screen, Engine::Vec2 point) {
    // On a screen 1080 high, y 100 becomes 980 and 980 becomes 100, so one function serves both
    // directions.
    return {point.x, static_cast<float>(screen.Height()) - point.y};
}

}  // namespace Quarn::Pellando
