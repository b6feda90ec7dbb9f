#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Velto::Common {

/// Makes the orthographic camera of its object show the same width of the world on a screen of any shape.
class CameraWidthMatcher : public Engine::Component {
    void Start() override;
    void Update() override;

    float sceneWidth = 10.0f;

    Engine::Handle<Engine::Camera> targetCamera;

    ENGINE_FIELDS(CameraWidthMatcher, (Engine::Component), sceneWidth);
};

}  // namespace Velto::Common
