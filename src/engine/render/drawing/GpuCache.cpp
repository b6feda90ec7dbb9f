/*
 * Fills the renderer's caches on a miss and hands out references to what they hold. Programs,
 * meshes, billboards and targets live in maps whose nodes do not move, so a reference stays good
 * while other entries are added. Shaders and pictures are read through `content`, which must
 * outlive the cache. Targets and the backdrop are replaced in place, and meshes go once their data
 * has died.
 */
#include "engine/render/drawing/GpuCache.h"

#include "engine/render/Picture.h"
#include "engine/render/models/MeshData.h"
#include "engine/scene/Resources.h"

#include <array>
#include <sstream>

namespace Engine {
namespace {

constexpr IVec2 BillboardSize{128};
// Backdrops are drawn in steps of this many pixels, so that dragging the window's edge does not redraw them each frame.
constexpr IVec2 BackdropStep{135, 240};

std::string ReadShader(const Resources& content, std::string_view path) {
    constexpr std::string_view Include = "#include \"";
    std::istringstream lines(content.ReadText(path, ".glsl"));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        // The path lies between the opening quote and the last one: in `#include "Shaders/Lit"`
        // the last quote is at 21, less the 10 characters of `Include`, which leaves 11. An
        // included text may include others, as it is read the same way.
        source += line.starts_with(Include)
                      ? ReadShader(content, line.substr(Include.size(), line.rfind('"') - Include.size()))
                      : line + '\n';
    }
    return source;
}

GpuMesh Upload(const MeshData& data) {
    GpuMesh mesh{Gl::Geometry(
        sizeof(MeshVertex),
        {{3, offsetof(MeshVertex, position)}, {3, offsetof(MeshVertex, normal)}, {3, offsetof(MeshVertex, color)}})};
    mesh.geometry.Upload(data.vertices, data.indices);
    // Starting the box at a vertex keeps the origin out of it when the mesh lies elsewhere. An
    // empty mesh keeps radius 0, by which FindVisibleMeshes leaves it out.
    if (!data.vertices.empty()) {
        mesh.lowest = mesh.highest = data.vertices.front().position;
    }
    for (const MeshVertex& vertex : data.vertices) {
        mesh.radius = std::max(mesh.radius, glm::length(vertex.position));
        mesh.lowest = glm::min(mesh.lowest, vertex.position);
        mesh.highest = glm::max(mesh.highest, vertex.position);
    }
    return mesh;
}

}  // namespace

// One triangle twice the screen's width and height: its long side passes through (1, 1), so the
// whole screen is covered without a seam.
GpuCache::GpuCache(Resources& content) : content(content), screenTriangle(sizeof(Vec2), {{2, 0}}) {
    screenTriangle.Upload(std::array{Vec2(-1, -1), Vec2(-1, 3), Vec2(3, -1)}, std::array{0U, 1U, 2U});
}

const Gl::Program& GpuCache::UseProgram(const std::string& shader, const std::string& defines) {
    auto found = programs.find({shader, defines});
    if (found == programs.end()) {
        found = programs.try_emplace({shader, defines}, shader, ReadShader(content, shader), defines).first;
    }
    found->second.Use();
    return found->second;
}

// Meshes are told apart by ownership, not content, and the weak key does not keep the data alive.
// `data` must not be null.
const GpuMesh& GpuCache::Mesh(const std::shared_ptr<const MeshData>& data) {
    const auto found = meshes.find(data);
    return found != meshes.end() ? found->second : meshes.emplace(data, Upload(*data)).first->second;
}

const Gl::Texture& GpuCache::BillboardTexture(std::string_view image) {
    auto found = billboardTextures.find(image);
    if (found == billboardTextures.end()) {
        const Picture picture = RasterizeSvg(content.ReadText(image, ".svg"), BillboardSize);
        found = billboardTextures.try_emplace(std::string(image), picture, Gl::Filter::Mipmapped).first;
    }
    return found->second;
}

const Gl::Texture& GpuCache::BackdropTexture(const std::string& image, IVec2 screenSize) {
    // Rounds up to whole steps: a screen of 1000 x 700 gives 1080 x 720.
    const IVec2 coveredSize = (screenSize + BackdropStep - 1) / BackdropStep * BackdropStep;
    if (!backdrop || backdrop->image != image || backdrop->coveredSize != coveredSize) {
        const std::string svg = content.ReadText(image, ".svg");
        const Vec2 natural = ReadSvgInfo(svg).size;
        const Vec2 scales = Vec2(coveredSize) / natural;
        // The larger scale covers both sides: a picture of 540 x 960 over 1080 x 720 is scaled by
        // 2, not 0.75, and becomes 1080 x 1920.
        const IVec2 size = glm::round(natural * std::max(scales.x, scales.y));
        backdrop = CachedBackdrop{image, coveredSize, Gl::Texture(RasterizeSvg(svg, size))};
    }
    return backdrop->texture;
}

const Gl::RenderTarget& GpuCache::Target(const std::string& name, const Gl::RenderTarget::Description& description) {
    auto found = targets.find(name);
    if (found == targets.end() || found->second.description != description) {
        // Assigning keeps the map's node, so pointers to this target now see the new one, without
        // the old pixels.
        found = targets.insert_or_assign(name, CachedTarget{description, Gl::RenderTarget(description)}).first;
    }
    return found->second.target;
}

void GpuCache::DrawFullScreen(const Gl::Program& program, const Gl::Texture& source) const {
    SetSource(program, source);
    DrawFullScreen();
}

void GpuCache::SetSource(const Gl::Program& program, const Gl::Texture& source) {
    program.Set("_MainTex", source);
    program.Set("_TexelSize", 1.0f / Vec2(source.Size()));
}

void GpuCache::DropDeadMeshes() {
    std::erase_if(meshes, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace Engine
