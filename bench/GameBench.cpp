#include "app/Game.h"
#include "bench/BareBoard.h"
#include "bench/BulletTimer.h"
#include "bench/LiveHeap.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Factories.h"
#include "engine/scene/Template.h"
#include "tests/support/Journey.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

namespace Quarn::Pellando {
namespace {

using Testing::Time;

constexpr int SixtyFourUnits = 59;  // the level
constexpr std::string_view WindowsFolder = "Prefabs/UI/Windows";

/// The whole game, brought to where it is measured by the journeys' own steps.
class MeasuredGame : public Testing::Journey {
public:
    using Journey::game;
    using Journey::Player;
    using Journey::Start;
    using Journey::StartLevel;
    using Journey::WinLevel;

    /// Starts the largest level and picks a toy up.
    void BeginStirring() {
        Start({.level = SixtyFourUnits});
        StartLevel();
        game->Wait(3);
        const Engine::Json unit = game->State()["units"].back();
        game->Press({unit["x"].get<float>(), unit["y"].get<float>()});
    }

    /// One frame of dragging it in loops through the pile.
    void Stir() {
        angle += 2 * Driver::FrameSeconds;
        game->Move(Engine::Vec2(270 + 150 * std::sin(2 * angle), 480 + 220 * std::sin(angle)));
    }

    void Draw() {
        game->Draw();
        glFinish();
    }

    /// Seconds of the game's own clock, fades and all, from the start to a menu that takes taps.
    double Return() {
        game.reset();
        game.emplace(options);
        game->WaitUntil([this] { return CanTap("MainMenuWindow.Play"); });
        return Engine::Clock::Current().RealTime();
    }

private:
    void TestBody() override {}

    double angle = 0;
};

template <class Work>
double Milliseconds(Work work) {
    const auto start = Time::now();
    work();
    return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

/// What the process holds now. Freed memory goes back to the system first, so that what the cases before left with the
/// allocator does not count.
double ResidentMegabytes() {
    malloc_trim(0);
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void GameFrameWithoutDrawing(benchmark::State& state) {
    MeasuredGame run;
    run.BeginStirring();
    const Testing::BulletTimer bullet;
    double whole = 0;
    for (auto _ : state) {
        whole += Milliseconds([&] { run.Stir(); });
    }
    state.counters["frame/bullet"] = whole / std::chrono::duration<double, std::milli>(bullet.Total()).count();
}
BENCHMARK(GameFrameWithoutDrawing)->Iterations(600)->Unit(benchmark::kMicrosecond);

void GameFrameDrawn(benchmark::State& state) {
    const bool inLevel = state.range(0) != 0;
    MeasuredGame run;
    inLevel ? run.BeginStirring() : run.Start({});
    run.Draw();  // compiles the shaders
    // In a level the board's meshes are drawn bare between two frames (see `BareBoardDraw`), so that both meet the
    // same load.
    std::optional<Testing::BareBoard> bare;
    if (inLevel) {
        bare.emplace(Testing::CollectFrame(run.game->Resolve<Engine::Renderer>()));
        bare->Draw(run.game->Resolve<Engine::Screen>().Size());
    }

    std::vector<double> frames;
    std::vector<double> processor;
    std::vector<double> bareProcessor;
    for (auto _ : state) {
        const Testing::Spent spent = Testing::Spent::On([&] {
            inLevel ? run.Stir() : run.game->Step();
            run.Draw();
        });
        frames.push_back(spent.wall);
        processor.push_back(spent.processor);
        if (bare) {
            state.PauseTiming();
            bareProcessor.push_back(bare->Draw(run.game->Resolve<Engine::Screen>().Size()).processor);
            state.ResumeTiming();
        }
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["cpu_ms"] = Testing::Median(processor);
    if (bare) {
        state.counters["x_bare"] = Testing::Median(processor) / Testing::Median(bareProcessor);
    }
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(GameFrameDrawn)
    ->ArgName("level")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Every window in the menu, as the game opens one: from its template, through its layer and its own `Show`, to the
/// first frame that shows it whole, with all its art. One that is open already is closed first, and its successor stays
/// on its layer. `slowest_ms` is the slowest single frame of all those, and the label names its window; `shown_ms` and
/// `shown_frames` are the longest that a window took from the request to that first whole frame, and `waited_pictures`
/// counts the pictures and letters that those frames waited for. `opening_ms` is the slowest frame until a window has
/// also finished fading in, and the label names that window too. A window still fading in after `MaxFadeFrames` fails
/// the run, rather than give a figure that leaves the rest of its fade out.
void OpenEachWindow(benchmark::State& state) {
    using Velto::GUI::WindowBase;
    using Velto::GUI::WindowLayer;
    MeasuredGame run;
    run.Start({});
    run.Draw();
    auto& windows = run.game->Resolve<Velto::GUI::WindowsContainer>();
    auto& factory = run.game->Resolve<WindowBase::Factory>();
    auto& canvases = run.game->Resolve<Engine::CanvasSystem>();
    // Between two openings the game draws what stands then, as it does on every frame, so that the next window opens
    // over that rather than over the last window drawn.
    // What stands for a few drawn frames the canvas keeps painted, as it does in the game, where every frame is drawn.
    const auto settle = [&] {
        run.game->Wait(0.5);
        run.Draw();
        if (!canvases.IsWhole()) {
            canvases.WaitForPictures();
            run.Draw();
        }
        for (int frame = 0; frame < 2; ++frame) {
            run.game->Step();
            run.Draw();
        }
    };

    // The menu stands for a while before the player opens anything. This also lets the canvas keep what stood still,
    // and the driver make its first copy of that, which the game does on its loading screen.
    settle();

    std::pair<double, std::string> slowest;
    std::pair<double, std::string> slowestOpened;
    constexpr int MaxFadeFrames = 60;
    std::string stillOpening;
    std::size_t waited = 0;
    double shownMilliseconds = 0;
    int shownFrames = 0;
    int opened = 0;
    for (auto _ : state) {
        for (const std::string& path :
             Engine::Resources({Engine::Resources::ShippedRoots().front()}).List(WindowsFolder)) {
            if (path.find('/', WindowsFolder.size() + 1) != std::string::npos) {
                continue;  // a part of a window
            }
            // A window's root is named after its file.
            const auto isTwin = [name = std::filesystem::path(path).filename().string()](const WindowBase* window) {
                return window->GetObject().Name() == name;
            };
            WindowLayer layer = WindowLayer::Foreground;
            const std::vector<WindowBase*> before = windows.Windows();
            const auto live = std::ranges::find_if(before, isTwin);
            if (live != before.end()) {
                layer = Engine::ParseEnum<WindowLayer>((*live)->GetObject().Parent()->Name()).value();
                (*live)->Close();
                settle();
            }

            WindowBase* window = nullptr;
            const std::size_t waitedBefore = canvases.PicturesWaitedFor();
            double slowestFrame = Milliseconds([&] {
                window = &factory.Create(Engine::Template(path), &windows.MainCanvas());
                windows.Add(layer, *window);
                window->Show();
                run.game->Step();
                run.Draw();
            });
            double untilShown = slowestFrame;
            int frames = 1;
            while (!canvases.IsWhole()) {
                const double frame = Milliseconds([&] {
                    run.game->Step();
                    run.Draw();
                });
                slowestFrame = std::max(slowestFrame, frame);
                untilShown += frame;
                ++frames;
            }
            waited += canvases.PicturesWaitedFor() - waitedBefore;
            slowest = std::max(slowest, {slowestFrame, path});
            // Its fade goes on after that, and each of those frames paints the whole window too.
            double slowestOpening = slowestFrame;
            for (int fading = 0; window->CurrentState() == Velto::GUI::WindowState::Opening; ++fading) {
                if (fading == MaxFadeFrames) {
                    stillOpening = path;  // its opening_ms would leave out the rest of its fade
                    break;
                }
                slowestOpening = std::max(slowestOpening, Milliseconds([&] {
                                              run.game->Step();
                                              run.Draw();
                                          }));
            }
            slowestOpened = std::max(slowestOpened, {slowestOpening, path});
            shownMilliseconds = std::max(shownMilliseconds, untilShown);
            shownFrames = std::max(shownFrames, frames);
            ++opened;
            if (live == before.end()) {
                for (WindowBase* other : windows.Windows()) {  // with whatever it has opened in turn
                    if (std::ranges::find(before, other) == before.end()) {
                        other->Close();
                    }
                }
            }
            settle();
        }
    }
    state.counters["windows"] = opened;
    state.counters["slowest_ms"] = slowest.first;
    state.counters["opening_ms"] = slowestOpened.first;
    state.counters["shown_ms"] = shownMilliseconds;
    state.counters["shown_frames"] = shownFrames;
    state.counters["waited_pictures"] = static_cast<double>(waited);
    state.SetLabel(slowest.second + ", until open " + slowestOpened.second);
    if (!stillOpening.empty()) {
        state.SkipWithError(fmt::format("{} was still opening after {} frames", stillOpening, MaxFadeFrames).c_str());
    }
}
BENCHMARK(OpenEachWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void ReturningPlayerStart(benchmark::State& state) {
    MeasuredGame run;
    run.Start({});
    for (auto _ : state) {
        state.counters["game_seconds"] = run.Return();
    }
}
BENCHMARK(ReturningPlayerStart)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Megabytes that the program holds in live allocations, without what the allocator keeps back for later.
double HeapMegabytes() {
    return static_cast<double>(Testing::LiveHeapBytes()) / 1e6;
}

/// Up to the 61st, the last new one, a level may bring toys not seen before. Then the levels repeat from the 21st, so
/// that after the 20th, the 100th and the 300th the same level's templates are held.
void ManyLevels(benchmark::State& state) {
    MeasuredGame run;
    run.Start({});
    int level = 0;
    for (auto _ : state) {
        run.StartLevel();
        run.Draw();
        run.WinLevel();
        run.Draw();
        if (++level == 20 || level == 61 || level % 100 == 0) {
            state.counters[fmt::format("MB@{:03}", level)] = ResidentMegabytes();
            state.counters[fmt::format("heap@{:03}", level)] = HeapMegabytes();
        }
    }
}
BENCHMARK(ManyLevels)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Seconds of processor time, every thread of the process together.
double ProcessorSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

/// The share of one core that the process takes over that span.
double CoresUsedFor(Time::duration span) {
    const double before = ProcessorSeconds();
    std::this_thread::sleep_for(span);
    return (ProcessorSeconds() - before) / std::chrono::duration<double>(span).count();
}

void SendWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

/// The game in its own main loop, as it runs for a player, while shown and while minimised. The window is offscreen,
/// where SDL looks for events every millisecond; on a desktop the minimised game waits for them without waking.
void MinimisedGame(benchmark::State& state) {
    using namespace std::chrono_literals;
    const Testing::TemporaryFolder folder;
    Engine::Window window("Benchmark", {540, 960}, Engine::Window::Kind::Offscreen);
    Game game({.runtime = {.saveFolder = folder.Path()}});
    for (auto _ : state) {
        std::jthread system([&state] {
            std::this_thread::sleep_for(3s);  // past the start
            state.counters["shown_cores"] = CoresUsedFor(2s);
            SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            std::this_thread::sleep_for(500ms);
            state.counters["minimised_cores"] = CoresUsedFor(10s);
            SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
            std::this_thread::sleep_for(500ms);
            state.counters["restored_cores"] = CoresUsedFor(1s);
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        window.Play(game.Runtime());
    }
}
BENCHMARK(MinimisedGame)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Quarn::Pellando
