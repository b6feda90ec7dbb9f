/*
 * Computes the camera position at which the tray just fits the part of the screen left free by the
 * insets. Frame converts the insets to view slopes, finds the limits that the tray's corners set
 * in camera axes, and solves for distance and height.
 */
#include "simulation/board/BoardFraming.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/signals/SimulationSignals.h"

#include <limits>

namespace Quarn::Pellando {

using Engine::Vec2;
using Engine::Vec3;

ENGINE_COMPONENT(BoardFraming);

void BoardFraming::Start() {
    Keep(screen->Resized.Subscribe(this, &BoardFraming::Frame));
    Keep(signalBus->Subscribe<BoardSizeSignal>([this] { Frame(); }));
    // Covers a size signal fired before the subscription above.
    Frame();
}

void BoardFraming::Frame() {
    const Vec2 size = screen->Size();
    // Half the screen in reference pixels: for a reference of 1000 by 2000, a screen of 1000 by
    // 2500 gives 500 by 1250.
    const Vec2 half = size / std::min(size.x / referenceSize.x, size.y / referenceSize.y) / 2.0f;
    const float fieldOfView = RequireComponent<Engine::Camera>().GetLens().fieldOfView;
    const float slopePerPixel = std::tan(glm::radians(fieldOfView) / 2) / half.y;
    const float topSlope = (half.y - topInset) * slopePerPixel;
    const float bottomSlope = (half.y - bottomInset) * slopePerPixel;
    const float sideSlope = (half.x - sideInset) * slopePerPixel;

    // In the camera's own axes, push each of the free area's bounding planes against the tray.
    const Engine::Quat rotation = GetObject().Rotation();
    const Vec3 outer = board->InnerExtents() * Vec3(1, 0, 1) + rim;
    float top = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float nearestForWidth = std::numeric_limits<float>::max();
    // Corners with positive x are enough while the camera is not turned sideways, as the tray is
    // symmetric and the camera stays at x = 0.
    for (const Vec3 corner : {outer, outer * Vec3(1, 1, -1), outer * Vec3(1, -1, -1)}) {
        const Vec3 point = glm::conjugate(rotation) * corner;
        top = std::max(top, point.y - topSlope * point.z);
        bottom = std::min(bottom, point.y + bottomSlope * point.z);
        nearestForWidth = std::min(nearestForWidth, point.z - point.x / sideSlope);
    }
    // The smaller z is further back, so both height and width fit. A top of 4, a bottom of -4 and
    // slopes of 0.5 give -8.
    const float z = std::min(nearestForWidth, (bottom - top) / (topSlope + bottomSlope));
    const float y = (top + topSlope * z + bottom - bottomSlope * z) / 2;
    GetObject().SetPosition(rotation * Vec3(0, y, z));
}

}  // namespace Quarn::Pellando
