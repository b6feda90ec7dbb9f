#include "engine/canvas/ParticleGraphic.h"

#include "engine/canvas/drawing/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Engine {
namespace {

constexpr float LargestPicture = 512.0f;  // reference pixels; larger particles are soft ones, and are stretched

}  // namespace

ENGINE_COMPONENT(ParticleGraphic);

void ParticleGraphic::Awake() {
    system = RequireComponent<ParticleSystem>();
}

void ParticleGraphic::Draw(const Brush& brush) {
    if (!system->IsPlaying()) {
        return;
    }
    for (const ParticleLook& look : system->Simulation()->Looks()) {
        // All particles of an emitter share one picture, made for the largest of them.
        const float side = std::min(look.emitter->size.y, LargestPicture);
        brush.Within({look.xAxis / side, look.yAxis / side, look.position})
            .DrawSprite(sprites->Get(look.emitter->image), Box::Around(Vec2(0.0f), Vec2(side)),
                        {.tint = look.color * GetColor(), .isAdditive = look.emitter->additive});
    }
}

}  // namespace Engine
