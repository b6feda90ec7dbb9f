#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Engine {

/// One kind of particle and the way it is let loose. Particles live in a plane: the canvas, or in the world the one
/// that faces the camera. A pair of numbers is a range to draw from; one number stands for both ends.
struct ParticleEmitter {
    std::string image;
    std::vector<Color> colors;  // each particle takes one; none leaves the image as it is
    bool additive = false;
    bool behindSolids =
        false;  // in the world, hidden where a mesh lies nearer: a glow that stays behind what it lights

    float delay = 0.0f;  // seconds until the burst, and the start of the flow
    int burst = 0;
    float rate = 0.0f;  // particles a second, until the effect's duration is over

    Vec2 offset{};
    Vec2 area{};                   // particles start anywhere in a box of this size,
    Vec2 radius{};                 // and this far along their direction
    Vec2 direction{0.0f, 360.0f};  // degrees counter-clockwise from the right; a burst spreads evenly over the range
    Vec2 speed{};
    Vec2 gravity{};
    float drag = 0.0f;  // speed falls to 1/e in 1/drag seconds

    Vec2 lifetime{1.0f};
    Vec2 size{1.0f};
    Vec2 rotation{};  // degrees
    Vec2 spin{};      // degrees a second
    Vec2 flutter{};   // turns a second about the particle's upright axis, as a coin or a scrap of paper makes

    // Factors at even steps from birth to death; none means 1 throughout.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;

    ENGINE_FIELDS(ParticleEmitter, (), image, colors, additive, behindSolids, delay, burst, rate, offset, area, radius,
                  direction, speed, gravity, drag, lifetime, size, rotation, spin, flutter, sizeOverLife,
                  alphaOverLife);
};

/// Emitters that play together, drawn in their order.
struct ParticleEffect {
    float duration = 1.0f;  // seconds of emitting; particles live out their time after it
    bool loop = false;      // the flow never ends, and the bursts come again after every duration
    std::vector<ParticleEmitter> emitters;

    ENGINE_FIELDS(ParticleEffect, (), duration, loop, emitters);
};

}  // namespace Engine
