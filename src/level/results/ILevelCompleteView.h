#pragma once

#include <functional>

namespace Quarn::Pellando {

/// The window that stages the rewards of a won level.
class ILevelCompleteView {
public:
    virtual ~ILevelCompleteView() = default;
    /// Starts the show. The tutorial level has no HUD, and so no coins fly in it.
    virtual void Init(bool isTutorial, std::function<void()> onContinue) = 0;
};

}  // namespace Quarn::Pellando
