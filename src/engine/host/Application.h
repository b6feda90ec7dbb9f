#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Engine {

/// The running program as the system sees it. On a desktop a pause is a minimised window.
class Application {
public:
    Application(std::string version, bool online) : version(std::move(version)), online(online) {}

    const std::string& Version() const { return version; }

    bool IsPaused() const { return paused; }
    bool IsQuitting() const { return quitting; }
    bool IsOnline() const { return online; }

    void SetPaused(bool value);
    void SetFocus(bool value);
    void SetOnline(bool value) { online = value; }
    void Quit();

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    /// Shows an http or https link in the browser. Any other is refused with a warning.
    bool OpenUrl(const std::string& url);

    void SetClipboard(const std::string& text) { ClipboardRequested.Invoke(text); }

    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;

    /// For the window, which carries these out.
    Event<const std::string&> UrlRequested;
    Event<const std::string&> ClipboardRequested;

private:
    std::string version;
    bool online;
    bool paused = false;
    bool focused = true;
    bool quitting = false;
    int targetFrameRate = 60;
};

}  // namespace Engine
