/*
 * Opens an SDL window with an OpenGL ES 3.0 context and drives the game from it. Construction
 * starts SDL's video part, then makes the window, then the context, and destruction runs in the
 * reverse order. The frame loop hands SDL events to the application and the input service, copies
 * the drawable size to the screen, then runs, draws and shows one frame. Mouse positions arrive in
 * window points with y down, and are turned into pixels with y up before the input service gets
 * them.
 */
#include "engine/host/Window.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Input.h"
#include "engine/host/Runtime.h"
#include "engine/host/Screen.h"
#include "engine/render/Picture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <thread>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr IVec2 SmallestSize{180, 320};
constexpr float LargestShareOfDisplay = 0.94f;  // leaves room for a title bar

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

// A size that fits, or a display that cannot be measured, leaves the request unchanged. Otherwise
// both sides shrink by one factor, which keeps the aspect ratio: 1080 x 1920 in a usable 1920 x
// 1040 gives min(1.78, 0.54) * 0.94, so about 550 x 977.
IVec2 FitToDisplay(IVec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (size.x <= usable.w && size.y <= usable.h)) {
        return size;
    }
    const Vec2 room = Vec2(usable.w, usable.h) / Vec2(size);
    return {Vec2(size) * std::min(room.x, room.y) * LargestShareOfDisplay};
}

SDL_Window* Open(const std::string& title, IVec2 size, Window::Kind kind) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Window::Kind::Visible) {
        size = FitToDisplay(size);
        // With high DPI allowed, the drawable can have more pixels than the window has points, so
        // the two sizes must not be mixed.
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

void HandleWindowEvent(const SDL_WindowEvent& event, Container& services) {
    auto& application = services.Resolve<Application>();
    switch (event.event) {
        // A window that nobody can see is a game in the background: no frames run until it is back.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: application.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: application.SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may come up over another window, which would leave the pointer held down
            // here.
            services.Resolve<Input>().ReleasePointer();
            application.SetFocus(false);
            break;
        default: break;
    }
}

/// Where Wayland cannot even be looked for, its library would print a complaint of its own.
const char* DesktopDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

}  // namespace

Window::Video::Video(Kind kind) {
    // The video driver reads its hints while it starts, so they come before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    // Override priority beats an SDL_VIDEODRIVER environment variable, so an offscreen run never
    // opens on a desktop. Default priority lets that variable win for a visible window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kind == Kind::Offscreen ? "offscreen" : DesktopDrivers(),
                            kind == Kind::Offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

// The initialisers run in the order in which the header declares the members, and they depend on
// it: video must be up before Open, and the window must exist before its context. A window that
// failed to open yields a null context, so the one check below covers both.
Window::Window(const std::string& title, IVec2 size, Kind kind)
    : kind(kind), title(title), video(kind), window(Open(title, size, kind), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) {
        Fail("The game needs OpenGL ES 3.0, which this machine does not offer");
    }
    if (kind == Kind::Visible) {
        SDL_SetWindowMinimumSize(window.get(), SmallestSize.x, SmallestSize.y);
        // The swap interval applies to the current context, which SDL_GL_CreateContext has just
        // set.
        SDL_GL_SetSwapInterval(1);
    }
}

IVec2 Window::PixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Resize(IVec2 size) {
    if (kind == Kind::Visible) {
        SDL_SetWindowSize(window.get(), size.x, size.y);
        return;
    }
    // An offscreen surface keeps the size it was made with, so one of the new size takes over the context.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> resized(Open(title, size, kind), SDL_DestroyWindow);
    if (!resized || SDL_GL_MakeCurrent(resized.get(), context.get()) != 0) {
        Fail("The graphics driver cannot draw at the new size");
    }
    // The old window is destroyed here, after the context has moved to the new one, so the context
    // is never left on a dead surface.
    window = std::move(resized);
}

void Window::SetIcon(const Picture& icon) {
    // SDL takes a writable pointer and borrows the pixels instead of copying them, so this copy
    // has to outlive the surface.
    auto pixels = icon.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Play(Runtime& runtime) {
    Container& services = runtime.Services();
    auto& application = services.Resolve<Application>();
    auto& screen = services.Resolve<Screen>();
    const Subscription links = application.UrlRequested.Subscribe([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        }
    });
    const Subscription clipboard =
        application.ClipboardRequested.Subscribe([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });

    auto lastFrame = SteadyClock::now();
    while (true) {
        SDL_Event event;
        // While paused, this blocks until an event arrives and so uses no processor time;
        // otherwise it empties the queue and goes on. The state is asked again after each event,
        // so a pause, a return or a quit takes effect at once.
        while (!application.IsQuitting() && (application.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
            Handle(event, services);
        }
        if (application.IsQuitting()) {
            return;
        }

        const auto now = SteadyClock::now();
        // The size is polled each frame, before the game runs, so that the update and the drawing
        // both see the new one.
        screen.Resize(PixelSize());
        runtime.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        runtime.Draw();
        SDL_GL_SwapWindow(window.get());

        // A little short of the target, so that a display which paces the frames itself stays in charge.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(0.98 / application.TargetFrameRate()));
    }
}

void Window::Handle(const SDL_Event& event, Container& services) const {
    auto& input = services.Resolve<Input>();
    switch (event.type) {
        case SDL_QUIT: services.Resolve<Application>().Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window, services); break;
        case SDL_MOUSEMOTION: input.MovePointer(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Moving first makes the press or release happen where the click was, even if no
                // motion event came before it.
                input.MovePointer(ToScreen(event.button.x, event.button.y));
                event.type == SDL_MOUSEBUTTONDOWN ? input.PressPointer() : input.ReleasePointer();
            }
            break;
        case SDL_KEYDOWN:
            // Key codes in this range equal their ASCII characters, so the cast loses nothing.
            // Letters arrive in lower case whether or not Shift is held.
            if (const SDL_Keycode key = event.key.keysym.sym; !event.key.repeat && key >= SDLK_SPACE && key <= SDLK_z) {
                input.PressKey(static_cast<char>(key));
            }
            break;
        default: break;
    }
}

Vec2 Window::ToScreen(int x, int y) const {
    IVec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // In a window of 400 x 800 points with 800 x 1600 pixels, the point (100, 200) becomes (100,
    // 600) and then (200, 1200).
    return Vec2(x, points.y - y) * Vec2(PixelSize()) / Vec2(points);
}

Picture Window::Capture() const {
    Picture picture = Picture::Blank(PixelSize());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (int y = 0; y < picture.size.y; ++y) {
        // GL counts rows from the bottom and the picture from the top, so row 0 is read from
        // height - 1.
        glReadPixels(0, picture.size.y - 1 - y, picture.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, y));
    }
    for (Picture::Pixel& pixel : picture.pixels) {
        // Blending can leave any alpha in the frame; the picture has to be opaque.
        pixel.a = 255;
    }
    return picture;
}

}  // namespace Engine
