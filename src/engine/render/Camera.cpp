/*
 * Lists each camera with the renderer while it is enabled, the latest at the back, and snapshots
 * its place, lens and screen size as a `View`.
 */
#include "engine/render/Camera.h"

#include "engine/host/Screen.h"
#include "engine/render/Renderer.h"

namespace Engine {

ENGINE_COMPONENT(Camera);

Camera& Camera::Main(const Renderer& renderer) {
    return *Handle(renderer.MainCamera());
}

View Camera::GetView() const {
    return {GetObject().Position(), GetObject().Rotation(), lens, Vec2(screen->Size())};
}

void Camera::OnEnable() {
    renderer->cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(renderer->cameras, this);
}

}  // namespace Engine
