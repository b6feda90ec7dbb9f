/*
 * Turns one collected frame into a fixed list of plain OpenGL ES draw calls and times each picture
 * made from it. Building a board does the costly work once: it compiles the shader, uploads the
 * meshes, drops what the view does not see and sorts the rest. Each picture then sets its OpenGL
 * state, walks that list and waits for the driver to finish, without going back to the frame. An
 * OpenGL context must be current from construction to destruction, since both make OpenGL calls.
 */
#include "bench/BareBoard.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/models/MeshData.h"

#include <GLES3/gl3.h>

#include <array>
#include <chrono>
#include <ctime>
#include <map>
#include <stdexcept>

namespace Testing {
namespace {

using namespace Engine;

/// A mesh on the graphics card, with nothing of the engine around it.
class BareMesh {
public:
    // The vertex array remembers the element buffer and the attribute layout, so it is bound
    // before both are set and released after them. `Draw` then needs nothing but the array.
    explicit BareMesh(const MeshData& data) : count(static_cast<GLsizei>(data.indices.size())) {
        glGenVertexArrays(1, &array);
        glGenBuffers(2, buffers.data());
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        // Relies on `MeshVertex` starting with position, normal and colour, each a `Vec3`: with
        // 12-byte vectors the offsets are 0, 12 and 24.
        for (GLuint attribute = 0; attribute < 3; ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<const void*>(attribute * sizeof(Vec3)));
        }
        glBindVertexArray(0);
        // Measured from the model's own origin, not from the middle of its vertices, because the
        // board takes that origin as the sphere's centre. Without vertices it stays 0.
        for (const MeshVertex& vertex : data.vertices) {
            radius = std::max(radius, glm::length(vertex.position));
        }
    }
    BareMesh(const BareMesh&) = delete;
    BareMesh& operator=(const BareMesh&) = delete;
    ~BareMesh() {
        glDeleteBuffers(2, buffers.data());
        glDeleteVertexArrays(1, &array);
    }

    void Draw() const {
        glBindVertexArray(array);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }

private:
    GLuint array = 0;
    std::array<GLuint, 2> buffers{};
    GLsizei count;

public:
    float radius = 0.0f;
};

/// Vertex colours under one light from the side and a flat ambient, shaded per pixel.
class BareProgram {
public:
    BareProgram() : program(glCreateProgram()) {
        const GLuint vertex = Compile(GL_VERTEX_SHADER, R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec3 albedo;
void main() {
    gl_Position = viewProjection * (model * vec4(position, 1.0));
    worldNormal = mat3(model) * normal;
    albedo = color;
})");
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, R"(#version 300 es
precision mediump float;
uniform vec3 toLight;
in vec3 worldNormal;
in vec3 albedo;
out vec4 fragment;
void main() {
    fragment = vec4(albedo * (0.35 + 0.65 * max(dot(normalize(worldNormal), toLight), 0.0)), 1.0);
})");
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        // While attached, the shaders are only marked for deletion; OpenGL frees them together
        // with the program.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked == GL_FALSE) {
            throw std::runtime_error("The bare program does not link.");
        }
        model = glGetUniformLocation(program, "model");
    }
    BareProgram(const BareProgram&) = delete;
    BareProgram& operator=(const BareProgram&) = delete;
    ~BareProgram() { glDeleteProgram(program); }

    // Must come before `Draw`, whose uniform call goes to the program in use. `toLight` has to be
    // of unit length, because the shader normalises only the normal.
    void Use(const Mat4& viewProjection, Vec3 toLight) const {
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
        glUniform3fv(glGetUniformLocation(program, "toLight"), 1, &toLight[0]);
    }

    void Draw(const BareMesh& mesh, const Mat4& transform) const {
        glUniformMatrix4fv(model, 1, GL_FALSE, &transform[0][0]);
        mesh.Draw();
    }

private:
    static GLuint Compile(GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint compiled = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled == GL_FALSE) {
            throw std::runtime_error("The bare shader does not compile.");
        }
        return shader;
    }

    GLuint program;
    GLint model = -1;
};

}  // namespace

struct BareBoard::Drawing {
    struct Placed {
        // Points into `uploaded`, whose map nodes stay in place as more meshes are added.
        const BareMesh* mesh;
        Mat4 model;
        float distance;
    };

    BareProgram program;
    std::map<const MeshData*, BareMesh> uploaded;
    std::vector<Placed> placed;
    Mat4 viewProjection{1.0f};
    Vec3 toLight{0.0f, 1.0f, 0.0f};
    std::size_t triangles = 0;
};

BareBoard::BareBoard(const RenderFrame& frame) : drawing(std::make_unique<Drawing>()) {
    const View& view = frame.view.value();
    drawing->viewProjection = view.ViewProjection();
    drawing->toLight = -glm::normalize(frame.lighting.keyDirection);
    for (const MeshInstance& instance : frame.meshes) {
        // `try_emplace` builds a mesh only for a new key, so ten instances of one model share one
        // upload. The pointer is dereferenced either way, so each instance must have a mesh.
        const BareMesh& mesh =
            drawing->uploaded.try_emplace(instance.look.mesh.get(), *instance.look.mesh).first->second;
        const Mat4& model = instance.transform;
        const Vec3 center = model[3];
        // Taking the largest axis scale keeps an unevenly stretched mesh inside its sphere: radius
        // 0.5 with scales 1, 2 and 3 gives 1.5.
        const float radius =
            mesh.radius * std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
        if (radius > 0.0f && view.Sees(center, radius)) {
            drawing->triangles += instance.look.mesh->TriangleCount();
            // The sort key includes the radius, so a big mesh goes later: z 9 with radius 4 gives
            // 13, behind z 10 with radius 1, which gives 11.
            drawing->placed.push_back({&mesh, model, view.WorldToScreenPoint(center).z + radius});
        }
    }
    // Meshes drawn early fill the depth buffer, which lets the depth test reject what they hide.
    // Equal keys keep the order of the frame.
    std::ranges::stable_sort(drawing->placed, {}, &Drawing::Placed::distance);
}

// Defined here because `unique_ptr` needs the complete `Drawing` to delete it.
BareBoard::~BareBoard() = default;

Spent Spent::Now() {
    timespec processor{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
    // Both clocks become milliseconds: 2 s and 500,000,000 ns of processor time give 2500. The
    // steady clock's epoch is arbitrary, so only differences between two readings mean anything.
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(),
            static_cast<double>(processor.tv_sec) * 1e3 + static_cast<double>(processor.tv_nsec) / 1e6};
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values, 3 for {4, 1, 3, 2}; an empty list makes `at` throw.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

Spent BareBoard::Draw(IVec2 size) const {
    return Spent::On([&] { DrawNow(size); });
}

void BareBoard::DrawNow(IVec2 size) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    // A scissor box or a closed depth mask would also restrict `glClear`, so both are reset before
    // it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glClearColor(0.3f, 0.5f, 0.7f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    drawing->program.Use(drawing->viewProjection, drawing->toLight);
    for (const Drawing::Placed& mesh : drawing->placed) {
        drawing->program.Draw(*mesh.mesh, mesh.model);
    }
    // OpenGL may return before the work is done; waiting here makes the measured time cover the
    // drawing as well as the calls.
    glFinish();
}

std::size_t BareBoard::MeshCount() const {
    return drawing->placed.size();
}

std::size_t BareBoard::TriangleCount() const {
    return drawing->triangles;
}

RenderFrame CollectFrame(Renderer& renderer) {
    RenderFrame frame;
    frame.view = renderer.MainCamera()->GetView();
    renderer.Collecting.Invoke(frame);
    return frame;
}

}  // namespace Testing
