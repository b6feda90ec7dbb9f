#include "engine/render/drawing/PassRunner.h"

#include "engine/render/gl/State.h"

namespace Engine {

void PassRunner::Run(std::span<const RenderPass* const> passes, RenderPassEvent event) {
    for (const RenderPass* pass : passes) {
        if (pass->Event() == event) {
            scene.picture.Bind();
            depthSource = DepthSource::Camera;
            pass->Execute(*this);
        }
    }
}

void PassRunner::GetTemporary(const std::string& name, IVec2 size, bool hasDepth) {
    temporaries[name] = &cache.Target(name, {.size = size, .hasDepth = hasDepth});
}

void PassRunner::SetTarget(const std::string& name, DepthSource depth) {
    const Gl::RenderTarget& target = *temporaries.at(name);
    depthSource = depth;
    if (depth == DepthSource::Camera && &scene.depthHolder != &scene.picture) {
        scene.depthHolder.CopyDepthTo(scene.picture);
    }
    target.BindWithDepthOf(depth == DepthSource::Camera ? scene.picture : target);
}

void PassRunner::Clear(bool alsoDepth) { Gl::Clear(Vec4(0.0f), alsoDepth); }

void PassRunner::DrawMeshes(const MeshFilter& filter, const Material& material) {
    Gl::State{.depth = depthSource == DepthSource::Own ? Gl::Depth::TestAndWrite : Gl::Depth::TestRedrawn, .cullBackFaces = true}.Apply();
    const Gl::Program& program = Use(material, 0);
    program.Set("_ViewProjection", scene.view.ViewProjection());
    for (const VisibleMesh& mesh : scene.meshes) {
        if (filter.Accepts(mesh.instance->look.layer)) {
            mesh.Draw(program);
        }
    }
}

void PassRunner::DrawFullScreen(const Material& material) {
    Gl::State{.blend = Gl::Blend::Premultiplied}.Apply();
    Use(material, 0);
    cache.DrawFullScreen();
}

void PassRunner::Blit(const std::string& source, const std::string& destination, const Material& material, int pass) {
    temporaries.at(destination)->Bind();
    Gl::State{}.Apply();
    cache.DrawFullScreen(Use(material, pass), temporaries.at(source)->Color());
}

void PassRunner::Copy(const std::string& source, const std::string& destination) {
    temporaries.at(source)->CopyTo(*temporaries.at(destination));
}

const Gl::Program& PassRunner::Use(const Material& material, int pass) {
    const Gl::Program& program = cache.UseProgram(material.shader, "PASS_" + std::to_string(pass));
    program.Set("_ScreenSize", Vec2(CameraSize()));
    for (const auto& [name, value] : scene.globals) {
        program.Set(name, value);
    }
    for (const auto& [name, target] : temporaries) {
        program.Set(name, target->Color());
    }
    for (const auto& [name, value] : material.floats) {
        program.Set(name, value);
    }
    for (const auto& [name, color] : material.colors) {
        program.Set(name, color.ToVec4());
    }
    return program;
}

}  // namespace Engine
