#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

class ParticleSystem;
class SpriteCache;

/// Shows the particles of its object's `ParticleSystem` on the canvas, around the pivot.
class ParticleGraphic : public Graphic {
    void Awake() override;
    void Draw(const Brush& brush) override;

    Injected<SpriteCache> sprites;
    Handle<ParticleSystem> system;

    ENGINE_FIELDS(ParticleGraphic, (Graphic));
};

}  // namespace Engine
