#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Container;
class Runtime;
struct Picture;

/// The desktop window with its GL context.
class Window {
public:
    enum class Kind { Visible, Offscreen };

    /// A visible window shrinks to fit the display. Throws, with a sentence for the player, if there is none or no GL.
    Window(const std::string& title, IVec2 size, Kind kind = Kind::Visible);

    IVec2 PixelSize() const;

    /// As dragging the window's edge does. The GL context, and all that it holds, stays.
    void Resize(IVec2 size);

    void SetIcon(const Picture& icon);

    /// Feeds, runs and shows frames until the game quits.
    void Play(Runtime& runtime);

    /// What has been drawn and not yet shown.
    Picture Capture() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
    };

    void Handle(const SDL_Event& event, Container& services) const;
    Vec2 ToScreen(int x, int y) const;

    Kind kind;
    std::string title;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Engine
