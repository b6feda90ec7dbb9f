#pragma once

#include "engine/core/Describe.h"
#include "engine/render/View.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct MeshData;

/// The light of a scene. Directions are the way the light travels.
struct Lighting {
    Vec3 keyDirection{0.0f, -1.0f, 0.0f};  // casts the shadows, so it must point down
    Color keyColor{0.85f, 0.85f, 0.85f, 1.0f};
    Vec3 fillDirection{0.0f, 0.0f, 1.0f};
    Color fillColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color skyColor{0.5f, 0.5f, 0.5f, 1.0f};     // on what faces up
    Color groundColor{0.5f, 0.5f, 0.5f, 1.0f};  // on what faces down
    Color shadowColor{0.7f, 0.7f, 0.7f, 1.0f};  // multiplies what lies in full shadow
    float shadowSoftness = 0.25f;               // world units over which a shadow's edge fades
    float groundHeight = 0.0f;                  // the floor that shadows fall on

    bool operator==(const Lighting&) const = default;

    ENGINE_FIELDS(Lighting, (), keyDirection, keyColor, fillDirection, fillColor, skyColor, groundColor, shadowColor,
                  shadowSoftness, groundHeight);
};

/// A vertex-coloured mesh and the way it is shown.
struct RenderMesh {
    std::shared_ptr<const MeshData> mesh{};  // uploaded on first sight, and kept for as long as it lives
    std::string layer = "Default";
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    float gloss = 1.0f;       // 0 is matt
    bool castsShadow = true;  // off for the floor that shadows fall on, and what is part of it
    // Never moves while a scene lasts, as the board's tray: it is drawn once with the background and kept until it
    // or the view changes. A mesh that moves all the same is still drawn where it is, only at more cost.
    bool isStill = false;

    ENGINE_FIELDS(RenderMesh, (), tint, gloss, castsShadow, isStill);
};

/// A mesh at a place in the world.
struct MeshInstance {
    RenderMesh look;
    Mat4 transform{1.0f};
};

/// A picture that faces the camera, drawn over all meshes.
struct Billboard {
    std::string_view image;  // a resource path
    Vec3 origin{};           // of the plane that it lies in; the rest is in that plane
    Vec2 center{};
    Vec2 xAxis{};  // the whole width and height
    Vec2 yAxis{};
    Color color{};
    bool isAdditive = false;
    bool isBehindSolids = false;
};

/// Everything in the world that one frame shows. It lives for one draw only.
struct RenderFrame {
    void AddMesh(const RenderMesh& mesh, Vec3 position, Quat rotation, Vec3 scale);

    std::optional<View> view;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    std::string backdrop;  // a picture that takes the background's place
    float backdropShade = 0.0f;
    Lighting lighting;
    std::vector<MeshInstance> meshes;
    std::vector<Billboard> billboards;
};

}  // namespace Engine
