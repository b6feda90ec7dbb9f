/*
 * Holds the program's state and tells listeners when it changes; setting a value that is already
 * there tells nobody.
 */
#include "engine/host/Application.h"

#include "engine/core/Log.h"

#include <utility>

namespace Engine {
namespace {

template <class... Args>
void Notify(const Event<Args...>& event, Args... args) {
    // Each listener has a CallLogged of its own, rather than one around the whole loop.
    event.ForEachListener([&](const auto& listener) { CallLogged([&] { listener(args...); }); });
}

}  // namespace

void Application::SetPaused(bool value) {
    // The new value is stored before anyone is told, so a listener that asks IsPaused gets the
    // same answer as its argument.
    if (std::exchange(paused, value) != value) {
        Notify(PauseChanged, value);
    }
}

void Application::SetFocus(bool value) {
    if (std::exchange(focused, value) != value) {
        Notify(FocusChanged, value);
    }
}

void Application::Quit() {
    // Nothing sets this back to false, so Quitting is raised at most once.
    if (!std::exchange(quitting, true)) {
        Notify(Quitting);
    }
}

bool Application::OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Warning("Only http and https links are opened, not {}", url);
        return false;
    }
    UrlRequested.Invoke(url);
    return true;
}

}  // namespace Engine
