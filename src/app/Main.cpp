/*
 * Runs the game in a window: it parses the options, opens the window, builds the game and plays
 * it. A std::exception thrown on the way is printed to stderr and becomes a failing exit code.
 */
#include "app/Game.h"
#include "engine/host/Allocator.h"
#include "engine/host/Window.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>

int main(int argc, char** argv) try {
    using namespace Quarn::Pellando;
    Engine::TuneAllocator();

    auto parsed = ParseCommandLine(Program::Game, argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    auto& options = std::get<GameOptions>(parsed);

    Engine::Window window("Pellando", options.runtime.screenSize);
    // The window's own pixel size replaces the requested one before Game takes its copy of the
    // options; set later, it would not reach the runtime.
    options.runtime.screenSize = window.PixelSize();
    Game game(options);
    window.SetIcon(Engine::RasterizeSvg(
        game.Runtime().Services().Resolve<Engine::Resources>().ReadText("Art/Screens/window_icon", ".svg"),
        {128, 128}));
    window.Play(game.Runtime());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
