/*
 * Moves an object on the screen along the projection of a world-space line, in an endless eased
 * loop. SetPoints stores the line and starts the loop, and the drag signals hide and restart it.
 * Disable also forgets the line, so a later drag end finds nothing to play.
 */
#include "level/tutorial/gameplay/HandMover.h"

#include "engine/inject/SignalBus.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "foundation/signals/SimulationSignals.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(HandMover);

void HandMover::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<UnitDragStartSignal>([this] { Rest(); }));
    KeepWhileEnabled(signalBus->Subscribe<UnitDragEndSignal>([this] { Loop(); }));
}

void HandMover::SetPoints(Engine::Vec3 from, Engine::Vec3 to) {
    path = {from, to};
    Loop();
}

void HandMover::Disable() {
    path.reset();
    Rest();
}

void HandMover::Loop() {
    if (!path) {
        return;
    }
    const auto place = [this, from = path->first, to = path->second](float progress) {
        // Projected anew at each step, so the hand follows the camera if it changes during the
        // loop.
        const Engine::Vec2 point = mainCamera->WorldToScreenPoint(glm::mix(from, to, progress));
        targetRectTransform->SetPosition({point, 0});
    };
    // Put at the start before it is shown, so it does not appear where the last run stopped.
    place(0);
    targetRectTransform->SetActive(true);
    tween =
        Run(Engine::Tweens::Progress(duration, place).Eased(Engine::Ease::InOutCubic).Looped(Engine::Tween::Forever));
}

void HandMover::Rest() {
    targetRectTransform->SetActive(false);
    tween.Stop();
}

}  // namespace Quarn::Pellando
