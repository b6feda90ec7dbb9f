#include "velto/gui/animation/VerticalRectSlider.h"

#include "engine/canvas/RectTransform.h"
#include "engine/motion/Tween.h"

namespace Velto::GUI {

using Engine::RectTransform;

ENGINE_COMPONENT(VerticalRectSlider);

void VerticalRectSlider::Awake() {
    SetStartImmediately();
    AnimateSlide();
}

void VerticalRectSlider::SetStartImmediately() {
    auto& rect = RequireComponent<RectTransform>();
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Travel());
}

// It moves relative to its anchors, not on the screen: the window around it may be scaling in at the same time.
void VerticalRectSlider::AnimateSlide(std::function<void()> onFinish) {
    auto& rect = RequireComponent<RectTransform>();
    Launch(Engine::Tweens::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                    rect.AnchoredPosition() + Travel(), animationTime)
               .OnComplete(std::move(onFinish)));
}

Engine::Vec2 VerticalRectSlider::Travel() const {
    return {0, slideModificator * RequireComponent<RectTransform>().Size().y};
}

}  // namespace Velto::GUI
