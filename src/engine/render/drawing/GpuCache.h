#pragma once

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

#include <map>

namespace Engine {

class Resources;

/// A mesh on the graphics card.
struct GpuMesh {
    Gl::Geometry geometry;
    float radius = 0.0f;  // of a sphere about the origin that holds it
    Vec3 lowest{};        // corners of the box in model space that holds it
    Vec3 highest{};
};

/// The renderer's shaders, textures, meshes and targets, each made when it is first asked for.
class GpuCache {
public:
    /// Reads the shaders and pictures from `content`.
    explicit GpuCache(Resources& content);

    /// Puts the program in use. A line `#include "Shaders/Name"` in its source stands for that shader's text.
    const Gl::Program& UseProgram(const std::string& shader, const std::string& defines = {});
    const GpuMesh& Mesh(const std::shared_ptr<const MeshData>& data);
    const Gl::Texture& BillboardTexture(std::string_view image);
    /// The picture, large enough to cover the screen. Only the last one asked for is kept.
    const Gl::Texture& BackdropTexture(const std::string& image, IVec2 screenSize);
    /// The target of that name, made anew when its description has changed.
    const Gl::RenderTarget& Target(const std::string& name, const Gl::RenderTarget::Description& description);

    /// Covers the bound target with a program that includes `Shaders/FullScreen`.
    void DrawFullScreen() const { screenTriangle.Draw(); }
    void DrawFullScreen(const Gl::Program& program, const Gl::Texture& source) const;
    static void SetSource(const Gl::Program& program, const Gl::Texture& source);

    void DropDeadMeshes();
    void DropTargets() { targets.clear(); }

private:
    struct CachedTarget {
        Gl::RenderTarget::Description description;
        Gl::RenderTarget target;
    };

    struct CachedBackdrop {
        std::string image;
        IVec2 coveredSize;
        Gl::Texture texture;
    };

    Resources& content;
    Gl::Geometry screenTriangle;
    std::map<std::pair<std::string, std::string>, Gl::Program> programs;
    std::map<std::weak_ptr<const MeshData>, GpuMesh, std::owner_less<>> meshes;
    std::map<std::string, Gl::Texture, std::less<>> billboardTextures;
    std::map<std::string, CachedTarget> targets;
    std::optional<CachedBackdrop> backdrop;
};

}  // namespace Engine
