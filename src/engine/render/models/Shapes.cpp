/*
 * Turns one part of a model into a painted mesh. BuildShape checks shared fields and picks a
 * builder. Round shapes give Revolve a profile, the box and the extrusion give Extrude a polygon
 * that can shrink, and the tube lays its own rings. Each route fills a Surface with a grid and
 * ends in Shade. Directions matter, or faces would point inwards: a profile's outer side runs
 * upwards, and polygons run counter-clockwise.
 */
#include "engine/render/models/Shapes.h"

#include "engine/render/models/ModelRecipe.h"
#include "engine/render/models/Surface.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/spline.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// Degrees between two faces from which their common edge is shaded as an edge.
constexpr float Faceted = 1.0f;
// Walls of a plain six-sided cylinder turn by 60 degrees and blend, while a wall and a flat lid at
// 90 keep their edge.
constexpr float Machined = 68.0f;
constexpr float Seamless = 180.0f;

constexpr float FullTurn = 360.0f;

using Outline = std::vector<Vec2>;

void Require(bool condition, const char* fault) {
    if (!condition) {
        throw std::invalid_argument(fault);
    }
}

float Ratio(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

int Count(const auto& list) {
    return static_cast<int>(list.size());
}

// Index -1 gives the last entry, so closed outlines need no special case. The list must not be
// empty, nor the index lie more than one length below zero.
template <class T>
const T& Wrapped(const std::vector<T>& list, int index) {
    return list[static_cast<std::size_t>((index + Count(list)) % Count(list))];
}

template <class T>
const T& Clamped(const std::vector<T>& list, int index) {
    return list[static_cast<std::size_t>(std::clamp(index, 0, Count(list) - 1))];
}

/// Enough sides for a circle of this width to look round in a model about one unit across.
int SidesFor(const ModelPart& part, float width) {
    // A width of 0.25 gives 2.6 + 9.6 * 0.5 = 7.4, so 7 sides. The limits apply to this estimate,
    // not to a count set in the part.
    constexpr float Fewest = 5.0f, Most = 14.0f, AtNoWidth = 2.6f, PerRootOfWidth = 9.6f;
    const float suitable = std::clamp(std::round(AtNoWidth + PerRootOfWidth * std::sqrt(width)), Fewest, Most);
    return part.sides > 0 ? part.sides : static_cast<int>(suitable);
}

/// A curve through the points, with `pieces` straight pieces between each two.
template <class Point>
std::vector<Point> Smoothed(const std::vector<Point>& points, int pieces, bool closed) {
    const auto at = [&](int index) { return closed ? Wrapped(points, index) : Clamped(points, index); };
    std::vector<Point> curve;
    for (int i = 0; i < Count(points) - (closed ? 0 : 1); ++i) {
        for (int piece = 0; piece < pieces; ++piece) {
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), Ratio(piece, pieces)));
        }
    }
    // Each piece adds just its start, so an open curve still lacks its end: three points with two
    // pieces give 4 + 1.
    if (!closed) {
        curve.push_back(points.back());
    }
    return curve;
}

// The painter holds a reference to the part and must not outlive it.
Surface::Painter PainterFor(const ModelPart& part, int rows) {
    return [&part, rows](int row, int column, float along) {
        const auto rgb = [](const Color& color) { return Vec3(color.r, color.g, color.b); };
        // Eight rows and two bands put rows 0 to 3 in the first band. Stripes replace bands, and
        // the fade is mixed over whichever was chosen.
        Vec3 paint = rgb(part.bands.empty() ? part.color : Clamped(part.bands, row * Count(part.bands) / rows));
        if (!part.stripes.empty()) {
            paint = rgb(Wrapped(part.stripes, column));
        }
        return part.fade ? glm::mix(paint, rgb(*part.fade), along) : paint;
    };
}

MeshData Shade(const Surface& surface, const ModelPart& part, float creaseDegrees) {
    return surface.ToMesh(part.faceted ? Faceted : creaseDegrees);
}

/// Turns a profile about the y axis, and closes the two cuts when the arc is not a full turn.
MeshData Revolve(const ModelPart& part, const Outline& profile, Vec3 stretch, float creaseDegrees) {
    const float widest = 2 * std::ranges::max(profile, {}, &Vec2::x).x * std::max(stretch.x, stretch.z);
    const int rows = Count(profile) - 1;
    const int columns = SidesFor(part, widest);
    const auto pointAt = [&](int row, int column) {
        const Vec2 point = Clamped(profile, row);
        // An arc of 180 runs from -90 to 90 degrees. After a full turn the last column meets the
        // first, and AddGrid joins them.
        const Vec2 around = OnCircle(part.arc * (Ratio(column, columns) - 0.5f) + part.twist * Ratio(row, rows));
        const float radius = point.x * (column % 2 == 1 ? 1 - part.ribs : 1);
        return Vec3(around.x * radius, point.y, around.y * radius) * stretch;
    };
    Surface surface;
    const auto paint = PainterFor(part, rows);
    const auto ids = surface.AddGrid(rows, columns, pointAt, paint);
    if (part.arc < FullTurn) {
        // A closed profile, like the torus's, ends on its first point, which the cap must not list
        // twice.
        const int corners = profile.front() == profile.back() ? rows : rows + 1;
        for (const int column : {0, columns}) {
            std::vector<Surface::PointId> cut;
            for (int row = 0; row < corners; ++row) {
                cut.push_back(Clamped(ids, row * (columns + 1) + column));
            }
            // An unflipped cap faces growing angles, which is outwards at the last column but
            // inwards at the first.
            surface.AddCap(std::span(profile).first(cut.size()), cut, Vec3(part.color.r, part.color.g, part.color.b),
                           column == 0);
        }
        // Under Seamless the flat cuts would blend into the round skin; this angle keeps their
        // rims sharp.
        creaseDegrees = Machined;
    }
    return Shade(surface, part, creaseDegrees);
}

/// A counter-clockwise polygon with every edge moved inwards.
Outline Inset(const Outline& polygon, float distance) {
    const auto inward = [&](int edge) {
        // Left of the edge is inside for a counter-clockwise polygon. Equal neighbours could not
        // be normalized, so BuildExtrusion refuses them first.
        const Vec2 along = glm::normalize(Wrapped(polygon, edge + 1) - Wrapped(polygon, edge));
        return Vec2(-along.y, along.x);
    };
    Outline inset;
    for (int corner = 0; corner < Count(polygon); ++corner) {
        constexpr float MitreLimit = 0.6f;  // keeps a sharp point from shooting across the polygon
        const Vec2 before = inward(corner - 1), after = inward(corner);
        // At a square corner the normals (1, 0) and (0, 1) have a dot of 0, and a distance of 0.1
        // moves the corner by (0.1, 0.1). Below a dot of -0.4 the limit takes over and the corner
        // moves less than its edges ask.
        inset.push_back(Wrapped(polygon, corner) +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), MitreLimit));
    }
    return inset;
}

/// Gives a polygon depth along z, with a rim rounded in `rimSteps` steps.
/// `polygonAt` answers it counter-clockwise, shrunk by a distance of up to the bevel.
MeshData Extrude(const ModelPart& part, const std::function<Outline(float)>& polygonAt, float depth, int rimSteps) {
    // The side wall from back to front, as (inset, z).
    Outline wall;
    const float bevel = std::min(part.bevel, depth / 2);
    const int steps = bevel > 0 ? rimSteps : 0;
    // The quarter circle omits its end, where the straight wall starts. Depth 0.4, bevel 0.1 and
    // one step make the whole wall (0.1, 0.2), (0, 0.1), (0, -0.1), (0.1, -0.2).
    for (int step = 0; step < steps; ++step) {
        const Vec2 round = OnCircle(FullTurn / 4 * Ratio(step, steps));
        wall.emplace_back(bevel * (1 - round.y), depth / 2 - bevel * (1 - round.x));
    }
    const Outline backRim = wall;
    // Together with the 2 * steps rim rows this gives each band a row: five bands and one step
    // leave 3. When the rims meet halfway, the loop below adds just the ring they share.
    const int straightRows = bevel < depth / 2 ? std::max(Count(part.bands) - 2 * steps, 1) : 0;
    for (int row = 0; row <= straightRows; ++row) {
        wall.emplace_back(0, (depth - 2 * bevel) * (0.5f - Ratio(row, std::max(straightRows, 1))));
    }
    std::for_each(backRim.rbegin(), backRim.rend(), [&](Vec2 point) { wall.emplace_back(point.x, -point.y); });

    std::vector<Outline> layers;
    // Layers are joined column by column, so polygonAt must return equally many points for each
    // inset.
    for (const Vec2 point : wall) {
        layers.push_back(polygonAt(point.x));
    }
    const Outline& face = layers.front();
    const auto pointAt = [&](int row, int column) {
        return Vec3(Wrapped(Clamped(layers, row), column), Clamped(wall, row).y);
    };
    Surface surface;
    const int rows = Count(wall) - 1;
    const auto paint = PainterFor(part, rows);
    const auto ids = surface.AddGrid(rows, Count(face), pointAt, paint);
    surface.AddCap(face, ids, paint(0, 0, 0), false);
    // A row has one id more than the face has corners, so the last row starts that far from the
    // end. The wall's first and last insets are equal, so one face shape fits both caps.
    surface.AddCap(face, std::span(ids).last(face.size() + 1), paint(rows - 1, 0, 1), true);
    return Shade(surface, part, Machined);
}

MeshData BuildSphere(const ModelPart& part) {
    const int rings =
        part.rings > 0 ? part.rings : SidesFor(part, std::max({part.size.x, part.size.y, part.size.z})) * 3 / 5;
    Outline profile;
    // Half a circle of radius 0.5 from the bottom pole to the top, so the part's size becomes its
    // diameters.
    for (int ring = 0; ring <= rings; ++ring) {
        profile.push_back(OnCircle(FullTurn / 2 * (Ratio(ring, rings) - 0.5f)) / 2.0f);
    }
    return Revolve(part, profile, part.size, Seamless);
}

MeshData BuildCylinder(const ModelPart& part) {
    const float bottom = part.size.x / 2, top = bottom * part.taper, half = part.size.y / 2;
    const bool hasRim = part.bevel > 0;
    // Starting and ending on the axis makes the lids part of the grid, so they need no caps.
    Outline profile{{0, -half}};
    if (hasRim) {
        profile.emplace_back(bottom - part.bevel, -half);
    }
    // Lids take two rows and rims two more; six bands without a rim leave 4 for the wall.
    const int wallRows = std::max(Count(part.bands) - (hasRim ? 4 : 2), 1);
    for (int row = 0; row <= wallRows; ++row) {
        profile.push_back(
            glm::mix(Vec2(bottom, part.bevel - half), Vec2(top, half - part.bevel), Ratio(row, wallRows)));
    }
    if (hasRim) {
        profile.emplace_back(std::max(top - part.bevel, 0.0f), half);
    }
    profile.emplace_back(0, half);
    return Revolve(part, profile, {1, 1, part.size.z / part.size.x}, Machined);
}

MeshData BuildTorus(const ModelPart& part) {
    constexpr int UsualRings = 6;
    const int rings = part.rings > 0 ? part.rings : UsualRings;
    Outline profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // Starts on the inner side and goes down first, so the outer side runs upwards. The modulo
        // makes the last point exactly equal to the first, as Revolve compares them without
        // tolerance.
        profile.push_back(Vec2(part.radius, 0) -
                          OnCircle(FullTurn * Ratio(ring % rings, rings)) * part.thickness / 2.0f);
    }
    return Revolve(part, profile, Vec3(1), Seamless);
}

MeshData BuildLathe(const ModelPart& part) {
    Require(part.outline.size() >= 2, "a lathe needs an outline of two points or more");
    // An outline that ends off the axis stays open there, since Revolve caps just the cuts of a
    // partial arc.
    return Revolve(part, Smoothed(part.outline, part.smooth, false), Vec3(1), Machined);
}

MeshData BuildBox(const ModelPart& part) {
    // This keeps `corner` between the bevel and half the shorter side. On a 1 by 1 face, bevel 0.2
    // gives 0.23, and bevel 0.45 gives 0.475 because 0.5175 would pass the middle.
    Require(2 * part.bevel < std::min(part.size.x, part.size.y),
            "a box's bevel must be under half its width and height");
    // The corners are a little wider than the rim, which would otherwise shrink them to points.
    const float corner = std::min(part.bevel * 1.15f, part.bevel / 2 + std::min(part.size.x, part.size.y) / 4);
    const int steps = part.bevel > 0 ? part.smooth : 0;
    const auto roundedRectangle = [&](float inset) {
        Outline polygon;
        float quarter = 0;
        for (const Vec2 sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            for (int step = 0; step <= steps; ++step) {
                const Vec2 outward = OnCircle(FullTurn / 4 * (quarter + Ratio(step, part.smooth)));
                polygon.push_back(sign * (Vec2(part.size) / 2.0f - corner) + outward * (corner - inset));
            }
            ++quarter;
        }
        return polygon;
    };
    return Extrude(part, roundedRectangle, part.size.z, part.smooth);
}

MeshData BuildExtrusion(const ModelPart& part) {
    Require(part.outline.size() >= 3, "an extrusion needs an outline of three points or more");
    Outline polygon = Smoothed(part.outline, part.smooth, true);
    float area = 0;
    for (int i = 0; i < Count(polygon); ++i) {
        const Vec2 from = Wrapped(polygon, i), to = Wrapped(polygon, i + 1);
        // The last point is compared with the first too, so with smooth 1 an outline must not
        // repeat its start to close itself.
        Require(from != to, "an outline repeats a point");
        area += from.x * to.y - to.x * from.y;
    }
    // The sum is twice the signed area, negative for a clockwise outline, which Inset and the caps
    // cannot use.
    if (area < 0) {
        std::ranges::reverse(polygon);
    }
    return Extrude(
        part, [&](float inset) { return Inset(polygon, inset); }, part.thickness, 1);
}

MeshData BuildTube(const ModelPart& part) {
    Require(part.path.size() >= 2 && !part.radii.empty(), "a tube needs a path of two points or more, and radii");
    Require(std::ranges::adjacent_find(part.path) == part.path.end(), "a path repeats a point");
    const auto path = Smoothed(part.path, part.smooth, false);

    struct Ring {
        Vec3 centre, across, up;
    };
    std::vector<Ring> rings;
    Vec3 across(0.01f, 0.02f, 1.0f);  // carried from ring to ring, so the tube never twists; along no likely path
    for (int i = 0; i < Count(path); ++i) {
        const Vec3 centre = Clamped(path, i);
        const Vec3 forward = glm::normalize(Clamped(path, i + 1) - Clamped(path, i - 1));
        // Removing the part along the new direction sets the ring square to the path.
        across = glm::normalize(across - forward * glm::dot(across, forward));
        // Five path points and three radii put point 1 at 1 * 2 / 4 = 0.5, halfway between the
        // first two radii.
        const float place = Ratio(i * (Count(part.radii) - 1), Count(path) - 1);
        const int before = static_cast<int>(place);
        const float radius = glm::mix(Clamped(part.radii, before), Clamped(part.radii, before + 1), glm::fract(place));

        constexpr float TipBulge = 0.6f;  // of the radius
        // A ring of no width shrinks to one point in the grid, which closes the tube without a
        // cap.
        if (i == 0) {
            rings.push_back({centre - forward * radius * TipBulge, Vec3(0), Vec3(0)});
        }
        // The order of this cross product makes faces look away from the path; swapped, the tube
        // would turn inside out.
        rings.push_back({centre, across * radius, glm::cross(across, forward) * radius});
        if (i == Count(path) - 1) {
            rings.push_back({centre + forward * radius * TipBulge, Vec3(0), Vec3(0)});
        }
    }

    const int rows = Count(rings) - 1;
    const int columns = SidesFor(part, 2 * std::ranges::max(part.radii));
    const auto pointAt = [&](int row, int column) {
        const Ring& ring = Clamped(rings, row);
        const Vec2 around = OnCircle(FullTurn * Ratio(column, columns) + part.twist * Ratio(row, rows));
        return ring.centre + ring.across * around.x + ring.up * around.y;
    };
    Surface surface;
    surface.AddGrid(rows, columns, pointAt, PainterFor(part, rows));
    return Shade(surface, part, Seamless);
}

}  // namespace

MeshData BuildShape(const ModelPart& part) {
    Require(part.smooth >= 1, "smooth must be 1 or more");
    // Checked even for fields the shape does not read, so a sphere with thickness 0 is refused.
    // BuildCylinder divides by size.x.
    Require(std::min({part.size.x, part.size.y, part.size.z, part.thickness}) > 0, "sizes must be above 0");
    switch (part.shape) {
        case ModelShape::Sphere: return BuildSphere(part);
        case ModelShape::Box: return BuildBox(part);
        case ModelShape::Cylinder: return BuildCylinder(part);
        case ModelShape::Torus: return BuildTorus(part);
        case ModelShape::Lathe: return BuildLathe(part);
        case ModelShape::Extrusion: return BuildExtrusion(part);
        case ModelShape::Tube: return BuildTube(part);
        case ModelShape::Group: break;
    }
    return {};
}

}  // namespace Engine
