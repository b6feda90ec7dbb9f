/*
 * Recomputes the camera's orthographic size on each update, so a changed aspect is followed.
 */
#include "velto/common/camera/CameraWidthMatcher.h"

#include "engine/render/Camera.h"

namespace Velto::Common {

ENGINE_COMPONENT(CameraWidthMatcher);

void CameraWidthMatcher::Start() {
    targetCamera = RequireComponent<Engine::Camera>();
}

void CameraWidthMatcher::Update() {
    // The orthographic size is half the visible height: a width of 10 at aspect 0.5 needs a height
    // of 20, so the size is 10.
    targetCamera->GetLens().orthographicSize = sceneWidth / 2.0f / targetCamera->Aspect();
}

}  // namespace Velto::Common
