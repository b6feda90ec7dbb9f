#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

ENGINE_DEFINE_ENUM(ModelShape, Group, Sphere, Box, Cylinder, Torus, Lathe, Extrusion, Tube);

/// The axes whose sign is flipped to make a part's twins.
ENGINE_DEFINE_ENUM(ModelMirror, None, X, Y, Z, XZ);

/// One coloured primitive of a model, or a group of them. docs/content.md says which shape reads which field.
struct ModelPart {
    ModelShape shape = ModelShape::Group;
    std::vector<ModelPart> parts;  // placed relative to this part

    Vec3 size{1.0f};
    std::vector<Vec2> outline;  // Lathe: (radius, height) from the bottom up; Extrusion: a polygon in x and y
    std::vector<Vec3> path;
    std::vector<float> radii;  // spread evenly along the path
    float radius = 0.5f;
    float thickness = 0.2f;
    float bevel = 0.0f;
    float taper = 1.0f;  // width of a cylinder's top relative to its bottom
    float arc = 360.0f;  // degrees, centred on +x
    float twist = 0.0f;  // degrees from bottom to top
    float ribs = 0.0f;   // share of the radius by which every second meridian sinks in
    int sides = 0;       // 0 picks a count that suits the part's size
    int rings = 0;       // likewise
    int smooth = 1;      // pieces of curve per piece of outline or path
    bool faceted = false;

    Color color;
    std::optional<Color> fade;   // the colour blends into this one along the shape
    std::vector<Color> bands;    // spread evenly along the shape
    std::vector<Color> stripes;  // repeated around the shape

    Vec3 position{0.0f};
    Vec3 rotation{0.0f};  // degrees: about z, then x, then y
    Vec3 scale{1.0f};
    int repeat = 1;            // copies, evenly around the y axis...
    std::optional<Vec3> step;  // ...or in a row, this far apart
    ModelMirror mirror = ModelMirror::None;

    ENGINE_FIELDS(ModelPart, (), shape, parts, size, outline, path, radii, radius, thickness, bevel, taper, arc, twist,
                  ribs, sides, rings, smooth, faceted, color, fade, bands, stripes, position, rotation, scale, repeat,
                  step, mirror);
};

/// A model as the designer writes it.
struct ModelRecipe {
    std::vector<ModelPart> parts;
    bool normalize = true;  // centre the model and bring it to the size of a toy; off for scenery
    // Where a toy's weight sits, in the parts' units, which a normalized model is centred on; the middle of its
    // bounds when left out. A low weight keeps a toy off the side that would hide what it is.
    std::optional<Vec3> centreOfMass;

    ENGINE_FIELDS(ModelRecipe, (), parts, normalize, centreOfMass);
};

}  // namespace Engine
