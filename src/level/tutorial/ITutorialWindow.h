#pragma once

#include <functional>
#include <string>

namespace Engine {
class Button;
}

namespace Velto::GUI {
class WindowBase;
}

namespace Quarn::Pellando {

/// Covers the screen and lets only one button of the window below be pressed.
class ITutorialWindow {
public:
    /// Gets the tutorial window that the button was pressed in.
    using Callback = std::function<void(Velto::GUI::WindowBase&)>;

    virtual ~ITutorialWindow() = default;
    /// The step shows once the window has opened, or at `UpdateData`. The callback runs when the button is pressed.
    virtual void Setup(Engine::Button& button, std::string text, Callback onPressed) = 0;
    virtual void UpdateData() = 0;
};

}  // namespace Quarn::Pellando
