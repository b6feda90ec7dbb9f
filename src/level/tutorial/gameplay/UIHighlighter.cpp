#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/host/Screen.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/Camera.h"
#include "level/tutorial/gameplay/TutorialGameplayHighlightItem.h"

namespace Quarn::Pellando {

/// Dims the screen around a see-through frame that lies over a place on the board. Near an edge of the screen the
/// frame moves inward until all of its ring shows; the place stays inside it, as the board lies within the screen.
class UIHighlighter : public Engine::Component {
    void OnEnable() override { KeepWhileEnabled(signalBus->Subscribe(this, &UIHighlighter::Highlight)); }

    void Highlight(const TutorialGameplayHighlightItem& item) {
        canvasGroup->SetAlpha(item.show ? 1 : 0);
        cutRectTransform->SetSize(item.size);
        position = item.position;
    }

    /// Every frame, since the camera is refitted when the screen is resized.
    void LateUpdate() override {
        cutRectTransform->GetObject().SetPosition({KeptOnScreen(camera->WorldToScreenPoint(position)), 0});
    }

    Engine::Vec2 KeptOnScreen(Engine::Vec2 point) const {
        const Engine::Rect area = screen->SafeArea();
        const Engine::Vec2 reach =
            (cutRectTransform->Size() / 2.0f + ringReach) * Engine::Canvas::ScaleFor(Engine::Vec2(screen->Size()));
        // A frame larger than the screen stays in the middle.
        const Engine::Vec2 lowest = glm::min(area.Min() + reach, area.Center());
        const Engine::Vec2 highest = glm::max(area.Max() - reach, area.Center());
        return glm::clamp(point, lowest, highest);
    }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::Camera> camera;
    Engine::Injected<Engine::Screen> screen;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::RectTransform> cutRectTransform;
    float ringReach = 0;  // how far the frame and its ring reach beyond the cut, in reference pixels
    Engine::Vec3 position{0};

    ENGINE_FIELDS(UIHighlighter, (Engine::Component), canvasGroup, cutRectTransform, ringReach);
};

ENGINE_COMPONENT(UIHighlighter);

}  // namespace Quarn::Pellando
