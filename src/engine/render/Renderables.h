#pragma once

#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace Engine {

class Renderer;
struct ModelRecipe;

/// Base of the components that show something in the world while they are enabled.
class Renderable : public Component {
protected:
    void OnEnable() override;
    virtual void AddTo(RenderFrame& frame) const = 0;

    Injected<Renderer> renderer;  // asks for it with every frame it draws

    ENGINE_FIELDS(Renderable, (Component));
};

/// Shows a model at its object, on that object's layer.
class MeshRenderer : public Renderable {
protected:
    void Awake() override;
    void AddTo(RenderFrame& frame) const override;

private:
    Asset<ModelRecipe> model;
    RenderMesh look;

    ENGINE_FIELDS(MeshRenderer, (Renderable), model, look);
};

/// Lights the scene.
class LightRig : public Renderable {
protected:
    void AddTo(RenderFrame& frame) const override { frame.lighting = lighting; }

private:
    Lighting lighting;

    ENGINE_FIELDS(LightRig, (Renderable), lighting);
};

/// A picture behind the world, cropped to cover the screen.
class Backdrop : public Renderable {
public:
    const std::string& Image() const { return image; }
    void SetImage(std::string path) { image = std::move(path); }

    /// From 0, as painted, to 1, black.
    void SetShade(float value) { shade = value; }

protected:
    void AddTo(RenderFrame& frame) const override {
        frame.backdrop = image;
        frame.backdropShade = shade;
    }

private:
    std::string image;
    float shade = 0.0f;

    ENGINE_FIELDS(Backdrop, (Renderable), image);
};

}  // namespace Engine
