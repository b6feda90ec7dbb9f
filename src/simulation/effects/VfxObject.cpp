/*
 * Lends out pooled particle effects and takes them back after their duration. Spawn starts the
 * particles and schedules a Despawn, keeping the running routine under the effect's address, and
 * Despawn stops the particles, returns the object and drops that routine. VfxTemplate separately
 * works out a template's duration for systems that play effects as entities.
 */
#include "simulation/effects/VfxObject.h"

#include "engine/render/particles/ParticleSystem.h"
#include "velto/common/updates/CoroutineHost.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(VfxObject);

Engine::ParticleSystem& VfxObject::ParticleSystem() const {
    return *particleSystem;
}

VfxObject& VfxObject::Pool::Spawn() {
    VfxObject& effect = objects.Spawn();
    effect.GetObject().SetLocalScale(VFXScale);
    effect.ParticleSystem().Play();
    // One entry per lent effect, so an early Despawn finds the routine that belongs to this use.
    returns[&effect] = coroutineHost->Run(Engine::After(Engine::Seconds(effect.ParticleSystem().Duration()),
                                                        effect.Guard([this, &effect] { Despawn(effect); })));
    return effect;
}

void VfxObject::Pool::Despawn(VfxObject& effect) {
    if (effect.particleSystem) {
        effect.particleSystem->Stop();
    }
    objects.Despawn(effect);
    // An effect that comes back early must not be called back again in the middle of its next use.
    returns.erase(&effect);
}

namespace {

// Takes the duration from the template's JSON and the effect asset it names, so no copy has to be
// created first.
float DurationOf(const Engine::Template& prefab, Engine::Resources& content) {
    const Engine::JsonSource source = prefab.Source(content);
    const Engine::JsonReader system = Engine::JsonReader(source).At("components").At("ParticleSystem");
    return Engine::ReadJson<Engine::Asset<Engine::ParticleEffect>>(system.At("effect"))->duration;
}

}  // namespace

VfxTemplate::VfxTemplate(const Engine::Template& prefab, Engine::Resources& content)
    : Template(prefab), duration(DurationOf(prefab, content)) {}

}  // namespace Quarn::Pellando
