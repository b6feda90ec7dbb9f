/*
 * Plays an effect by creating particles over time and working out how they look now. Advance moves
 * the clock, has Emit add what fell due and drops particles past their lifetime. A particle keeps
 * what was drawn at birth, and LookOf computes its place, axes and colour from that and its age,
 * so errors do not pile up over steps. Streams match the effect's emitters by index.
 */
#include "engine/render/particles/ParticleSimulation.h"

#include "engine/render/RenderFrame.h"

namespace Engine {
namespace {

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Sample(const std::vector<float>& steps, float progress) {
    if (steps.empty()) {
        return 1.0f;
    }
    // With steps 0, 1, 0 a progress of 0.25 lands at place 0.5 and gives 0.5. Progress must stay
    // within 0 to 1; Advance sees to the upper end by removing particles that reach their
    // lifetime.
    const float place = progress * static_cast<float>(steps.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)], place - static_cast<float>(before));
}

Vec2 Travel(Vec2 velocity, Vec2 gravity, float drag, float age) {
    if (drag <= 0.0f) {
        return velocity * age + gravity * age * age / 2.0f;
    }
    // Velocity approaches this value. Without gravity, speed 4 and drag 2 carry a particle less
    // than 2 units, about 1.26 of them in the first half second.
    const Vec2 finalVelocity = gravity / drag;
    return finalVelocity * age + (velocity - finalVelocity) * (1.0f - std::exp(-drag * age)) / drag;
}

}  // namespace

// The effect must not be null, and the member must be initialised before `streams`, which reads it
// because the parameter was moved from.
ParticleSimulation::ParticleSimulation(std::shared_ptr<const ParticleEffect> effect, RandomGenerator random)
    : effect(std::move(effect)), random(random), streams(this->effect->emitters.size()) {}

void ParticleSimulation::Advance(float seconds) {
    time += seconds;
    for (std::size_t index = 0; index < streams.size(); ++index) {
        if (isEmitting) {
            Emit(effect->emitters[index], streams[index]);
        }
        std::erase_if(streams[index].particles,
                      [this](const Particle& particle) { return time - particle.birth >= particle.lifetime; });
    }
    // Updated last, so the step that crosses the end still emits what was due before it.
    isEmitting = isEmitting && (effect->loop || time < effect->duration);
}

void ParticleSimulation::Emit(const ParticleEmitter& emitter, Stream& stream) {
    const float end = effect->loop ? time : std::min(time, effect->duration);

    // In a loop, a delay of 0.5 and a duration of 2 give bursts at 0.5, 2.5 and 4.5 seconds.
    const float burstTime = emitter.delay + static_cast<float>(stream.burstCount) * effect->duration;
    if (burstTime <= end && (effect->loop || stream.burstCount == 0)) {
        ++stream.burstCount;
        for (int index = 0; index < emitter.burst; ++index) {
            // One equal slice of the range for each particle: a burst of 4 with draws of 0.5 gives
            // 0.125, 0.375, 0.625 and 0.875.
            const float share = (static_cast<float>(index) + random.Value()) / static_cast<float>(emitter.burst);
            stream.particles.push_back(Spawn(emitter, burstTime, share));
        }
    }
    // Births follow from the count, not the step length. Rate 10, delay 0.5 and end 0.75 give
    // births at 0.5, 0.6 and 0.7.
    while (emitter.rate > 0.0f && static_cast<float>(stream.flowCount) < (end - emitter.delay) * emitter.rate) {
        const float birth = emitter.delay + static_cast<float>(stream.flowCount++) / emitter.rate;
        stream.particles.push_back(Spawn(emitter, birth, random.Value()));
    }
}

ParticleSimulation::Particle ParticleSimulation::Spawn(const ParticleEmitter& emitter, float birth,
                                                       float directionShare) {
    const auto draw = [this](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
    const Vec2 heading = Heading(Lerp(emitter.direction.x, emitter.direction.y, directionShare));
    const Vec2 inArea{random.Value() - 0.5f, random.Value() - 0.5f};
    const auto& colors = emitter.colors;
    // Each draw advances the generator in the order written here, so moving a field changes the
    // result for a given seed.
    return {.birth = birth,
            .lifetime = draw(emitter.lifetime),
            .position = emitter.offset + inArea * emitter.area + heading * draw(emitter.radius),
            .velocity = heading * draw(emitter.speed),
            .size = draw(emitter.size),
            .rotation = draw(emitter.rotation),
            .spin = draw(emitter.spin),
            .flutter = draw(emitter.flutter),
            .color = colors.empty() ? Color{} : colors[random.Next() % colors.size()]};
}

bool ParticleSimulation::IsAlive() const {
    // A delay can leave the streams empty while bursts are still to come.
    return isEmitting || std::ranges::any_of(streams, [](const Stream& stream) { return !stream.particles.empty(); });
}

ParticleLook ParticleSimulation::LookOf(const ParticleEmitter& emitter, const Particle& particle) const {
    const float age = std::max(time - particle.birth, 0.0f);
    const float progress = age / particle.lifetime;
    const Vec2 along =
        Heading(particle.rotation + particle.spin * age) * particle.size * Sample(emitter.sizeOverLife, progress);
    // At one flutter turn a second, age 0.25 shows the particle edge-on and 0.5 mirrors it, while
    // yAxis keeps its length. The look points into the effect and must not outlive it.
    return {.emitter = &emitter,
            .position = particle.position + Travel(particle.velocity, emitter.gravity, emitter.drag, age),
            .xAxis = along * std::cos(glm::two_pi<float>() * particle.flutter * age),
            .yAxis = {-along.y, along.x},
            .color = particle.color.WithAlpha(particle.color.a * Sample(emitter.alphaOverLife, progress))};
}

std::vector<ParticleLook> ParticleSimulation::Looks() const {
    std::vector<ParticleLook> looks;
    for (std::size_t index = 0; index < streams.size(); ++index) {
        for (const Particle& particle : streams[index].particles) {
            looks.push_back(LookOf(effect->emitters[index], particle));
        }
    }
    return looks;
}

void ParticleSimulation::AddTo(RenderFrame& frame, Vec3 origin, float scale) const {
    // The origin stays unscaled; scale applies to distances within the effect.
    for (const ParticleLook& look : Looks()) {
        frame.billboards.push_back({.image = look.emitter->image,
                                    .origin = origin,
                                    .center = look.position * scale,
                                    .xAxis = look.xAxis * scale,
                                    .yAxis = look.yAxis * scale,
                                    .color = look.color,
                                    .isAdditive = look.emitter->additive,
                                    .isBehindSolids = look.emitter->behindSolids});
    }
}

}  // namespace Engine
