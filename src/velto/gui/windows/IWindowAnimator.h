#pragma once

#include <functional>

namespace Velto::GUI {

/// An animation that can be cut off.
class IKillable {
public:
    virtual ~IKillable() = default;

    /// Stops what is running, whose callback is then never called.
    virtual void Kill() = 0;
};

/// Brings a window in and takes it out. A new request replaces the running one, so only the latest calls back.
class IWindowAnimator : public IKillable {
public:
    virtual void Show(std::function<void()> onShowingAnimationEnd) = 0;
    virtual void Hide(std::function<void()> yieldClose) = 0;
};

}  // namespace Velto::GUI
