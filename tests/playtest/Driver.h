#pragma once

#include "app/GameOptions.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <limits>
#include <optional>

namespace Engine {
class Window;
}

namespace Quarn::Pellando {

class Game;

/// The real game without window, sound card and clock, played frame by frame.
/// Points are pixels from the top left.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Driver(GameOptions options);

    /// Quits as closing the window does.
    ~Driver();

    void Step();
    void Wait(double seconds);

    /// Runs frames until the condition holds; false if it still does not after that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release();
    void Click(Engine::Vec2 point);

    /// Lets a bot play until that many merges, the level's end or a window in its way. Answers the merges made.
    int Solve(int mergeLimit = std::numeric_limits<int>::max());

    /// The window takes that size, as dragging its edge does, and one frame runs.
    void Resize(Engine::IVec2 size);

    void Background(double seconds);
    void SetNetwork(bool on);

    /// Kills the process, as a crash would, at the `count`-th system call from now on that writes a file.
    void DieAtWrite(int count);

    void Shot(const std::filesystem::path& file);

    /// Draws the current frame.
    void Draw();

    Engine::Json State();

    /// The scope of the active scene, which sees every service.
    Engine::Container& Scope();

    template <class T>
    T& Resolve() {
        return Scope().Resolve<T>();
    }

    std::vector<std::string> Errors() const { return log.Errors(); }
    std::vector<std::string> Warnings() const { return log.Warnings(); }

    /// Between the driver's points and the game's, in either direction.
    static Engine::Vec2 Flip(Engine::Vec2 point);

private:
    Engine::Log::Recorder log;
    std::unique_ptr<Engine::Window> window;  // made for the first picture
    std::unique_ptr<Game> game;
    std::optional<Engine::Files::FaultInjection> knife;
};

}  // namespace Quarn::Pellando
