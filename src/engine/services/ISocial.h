#pragma once

#include <functional>

namespace Engine {

/// The social network that counts the game's launches.
class ISocial {
public:
    virtual ~ISocial() = default;

    /// `onFinished` runs on the main thread, whether it worked or not.
    virtual void Initialize(std::function<void()> onFinished) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace Engine
