#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer;
class Screen;

/// Shows the world from its object, along that object's z, on the whole screen. See `View` for screen points.
class Camera : public Component {
public:
    /// The renderer's main camera; throws when no camera is enabled.
    static Camera& Main(const Renderer& renderer);

    View GetView() const;
    Lens& GetLens() { return lens; }
    Color Background() const { return background; }
    float Aspect() const { return GetView().Aspect(); }

    Ray ScreenPointToRay(Vec2 screenPoint) const { return GetView().ScreenPointToRay(screenPoint); }
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const { return GetView().ScreenToWorldPoint(screenPoint); }
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const { return GetView().WorldToScreenPoint(worldPoint); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Injected<Renderer> renderer;
    Injected<Screen> screen;
    Lens lens;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};

    ENGINE_FIELDS(Camera, (Component), lens, background);
};

}  // namespace Engine
