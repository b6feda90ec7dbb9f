#pragma once

#include "app/GameOptions.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "tests/playtest/DatabaseWriteFaults.h"

#include <atomic>
#include <limits>
#include <optional>

namespace Engine {
class Screen;
class Window;
}  // namespace Engine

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

    enum class Writes { Any, Files, Database };

    /// Kills the process, as a crash would, at the `count`-th system call from now on that writes a file or the
    /// sandbox's database, or only one of the two.
    void DieAtWrite(int count, Writes which = Writes::Any);

    /// From the `count`-th such call on, every write fails, as if the process had been killed there: the game runs
    /// on, but nothing more of it is kept. For tests that stay in the process; `DiskLostAt` is the frame of that call.
    void LoseDiskAtWrite(int count);
    std::optional<std::uint64_t> DiskLostAt() const;

    /// Draws the current frame into a file, with all the art of the canvas as it stands.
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

    /// Between the driver's points and the game's on that screen, in either direction.
    static Engine::Vec2 Flip(const Engine::Screen& screen, Engine::Vec2 point);

private:
    void CutWrites(std::function<bool(Writes)> shouldFail);

    static constexpr std::uint64_t NotLost = ~std::uint64_t(0);

    Engine::Log::Recorder log;
    // The knives outlive the game, which still writes as it goes.
    std::optional<Engine::Files::FaultInjection> knife;
    std::optional<DatabaseWriteFaults> databaseKnife;
    std::atomic<std::uint64_t> diskLostAt = NotLost;
    std::unique_ptr<Engine::Window> window;  // made for the first picture
    std::unique_ptr<Game> game;
};

}  // namespace Quarn::Pellando
