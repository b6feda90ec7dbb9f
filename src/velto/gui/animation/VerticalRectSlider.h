#pragma once

#include "engine/scene/Component.h"

namespace Velto::GUI {

/// Lets its rectangle slide up into place when it wakes.
class VerticalRectSlider : public Engine::Component {
public:
    void SetStartImmediately();
    void AnimateSlide(std::function<void()> onFinish = {});

private:
    void Awake() override;
    Engine::Vec2 Travel() const;

    float slideModificator = 1;  // the way, in heights of the rectangle
    float animationTime = 0.3f;  // seconds of game time

    ENGINE_FIELDS(VerticalRectSlider, (Engine::Component), slideModificator, animationTime);
};

}  // namespace Velto::GUI
