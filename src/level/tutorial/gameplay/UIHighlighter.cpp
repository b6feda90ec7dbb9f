#include "engine/canvas/CanvasElement.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/Camera.h"
#include "level/tutorial/gameplay/TutorialGameplayHighlightItem.h"

namespace Quarn::Pellando {

/// Dims the screen around a see-through frame that lies over a place on the board.
class UIHighlighter : public Engine::Component {
    void OnEnable() override { KeepWhileEnabled(signalBus->Subscribe(this, &UIHighlighter::Highlight)); }

    void Highlight(const TutorialGameplayHighlightItem& item) {
        canvasGroup->SetAlpha(item.show ? 1 : 0);
        cutRectTransform->SetSize(item.size);
        position = item.position;
    }

    /// Every frame, since the camera is refitted when the screen is resized.
    void LateUpdate() override {
        cutRectTransform->GetObject().SetPosition({Engine::Vec2(camera->WorldToScreenPoint(position)), 0});
    }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::Camera> camera;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::RectTransform> cutRectTransform;
    Engine::Vec3 position{0};

    ENGINE_FIELDS(UIHighlighter, (Engine::Component), canvasGroup, cutRectTransform);
};

ENGINE_COMPONENT(UIHighlighter);

}  // namespace Quarn::Pellando
