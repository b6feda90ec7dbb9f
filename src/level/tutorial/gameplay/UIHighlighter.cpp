#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/host/Screen.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/Camera.h"
#include "level/tutorial/gameplay/TutorialGameplayHighlightItem.h"
#include "simulation/board/BoardAuthoring.h"

namespace Quarn::Pellando {

/// Dims the screen around a see-through frame that lies over a place on the board. The frame's window stays within
/// the tray's walls, where the toys are, and near an edge of the screen the frame moves inward until all of its
/// ring shows; the place stays inside the window, as the toys lie within the tray.
class UIHighlighter : public Engine::Component {
    void OnEnable() override { KeepWhileEnabled(signalBus->Subscribe(this, &UIHighlighter::Highlight)); }

    void Highlight(const TutorialGameplayHighlightItem& item) {
        canvasGroup->SetAlpha(item.show ? 1 : 0);
        cutRectTransform->SetSize(item.size);
        position = item.position;
    }

    /// Every frame, since the camera is refitted when the screen is resized.
    void LateUpdate() override {
        const Engine::Vec2 point = camera->WorldToScreenPoint(position);
        cutRectTransform->GetObject().SetPosition({KeptOnScreen(KeptInTray(point)), 0});
    }

    /// Half the frame, and what of it reaches beyond the cut, in pixels.
    Engine::Vec2 HalfFrame(float beyondCut) const {
        return (cutRectTransform->Size() / 2.0f + beyondCut) * Engine::Canvas::ScaleFor(Engine::Vec2(screen->Size()));
    }

    Engine::Vec2 KeptInTray(Engine::Vec2 point) const {
        // The tray's floor at the height of the place: nearer the camera it is lower on the screen and wider.
        const Engine::Vec3 inner = board->InnerExtents();
        const Engine::Vec3 middle =
            board->GetObject().Position() * Engine::Vec3(1, 0, 1) + Engine::Vec3(0, position.y, 0);
        const auto corner = [&](float x, float z) {
            return Engine::Vec2(camera->WorldToScreenPoint(middle + Engine::Vec3(x * inner.x, 0, z * inner.z)));
        };
        const Engine::Vec2 nearLeft = corner(-1, -1);
        const Engine::Vec2 nearRight = corner(1, -1);
        const Engine::Vec2 farLeft = corner(-1, 1);
        const Engine::Vec2 farRight = corner(1, 1);

        const Engine::Vec2 half = HalfFrame(windowReach);
        const auto within = [](float value, float low, float high) {
            return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
        };
        point.y = within(point.y, nearLeft.y + half.y, farLeft.y - half.y);
        // The window's upper edge is where the tray is narrowest.
        const float across = (point.y + half.y - nearLeft.y) / (farLeft.y - nearLeft.y);
        const float left = glm::mix(nearLeft.x, farLeft.x, across);
        const float right = glm::mix(nearRight.x, farRight.x, across);
        point.x = within(point.x, left + half.x, right - half.x);
        return point;
    }

    Engine::Vec2 KeptOnScreen(Engine::Vec2 point) const {
        const Engine::Rect area = screen->SafeArea();
        const Engine::Vec2 reach = HalfFrame(ringReach);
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
    Engine::Handle<BoardAuthoring> board;
    // How far beyond the cut the frame's window and the frame with its ring reach, in reference pixels.
    float windowReach = 0;
    float ringReach = 0;
    Engine::Vec3 position{0};

    ENGINE_FIELDS(UIHighlighter, (Engine::Component), canvasGroup, cutRectTransform, board, windowReach, ringReach);
};

ENGINE_COMPONENT(UIHighlighter);

}  // namespace Quarn::Pellando
