/*
 * Builds a shader program from one source text, compiled once for each stage, and sets its
 * uniforms by name. Linking is followed by a single pass over the active uniforms, which stores
 * their locations and gives every 2D sampler a texture unit of its own. The setters look names up
 * in that table, so they ask the driver for nothing, but they write to whichever program is in
 * use.
 */
#include "engine/render/gl/Program.h"

#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <sstream>
#include <stdexcept>

namespace Engine::Gl {
namespace {

using Text = std::array<char, 2048>;

Name Compile(GLenum stage, std::string_view name, std::string_view source, std::string_view defines) {
    // GLSL wants the version before anything else, so the source must not bring a line of its own.
    std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n",
                                   stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT");
    // Reading by whitespace turns "A B" into two define lines, and an empty list into none.
    std::istringstream macros{std::string(defines)};
    for (std::string macro; macros >> macro;) {
        text += fmt::format("#define {}\n", macro);
    }
    // Restarts the count after the added lines, so that line numbers in the compiler's log match
    // the source as written.
    text += fmt::format("#line 1\n{}", source);

    Name shader(glCreateShader(stage), [](GLuint value) { glDeleteShader(value); });
    const char* characters = text.c_str();
    glShaderSource(shader.Get(), 1, &characters, nullptr);
    glCompileShader(shader.Get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        // A longer log is cut to 2047 characters and a closing zero.
        Text log{};
        glGetShaderInfoLog(shader.Get(), log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("{}: {}", name, log.data()));
    }
    return shader;
}

}  // namespace

Program::Program(std::string_view name, std::string_view source, std::string_view defines)
    : program(glCreateProgram(), [](GLuint value) { glDeleteProgram(value); }) {
    // Both shaders may go at the end of the constructor: OpenGL keeps an attached shader until its
    // program is deleted.
    const Name vertex = Compile(GL_VERTEX_SHADER, name, source, defines);
    const Name fragment = Compile(GL_FRAGMENT_SHADER, name, source, defines);
    glAttachShader(program.Get(), vertex.Get());
    glAttachShader(program.Get(), fragment.Get());
    glLinkProgram(program.Get());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        Text log{};
        glGetProgramInfoLog(program.Get(), log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("{}: {}", name, log.data()));
    }
    FindUniforms();
}

void Program::FindUniforms() {
    // Sampler units are written with glUniform1i, which acts on the program in use. The new
    // program therefore stays in use after construction.
    Use();
    GLint count = 0;
    glGetProgramiv(program.Get(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        Text name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Get(), index, name.size(), nullptr, &length, &type, name.data());
        // OpenGL reports an array under the name of its first element, such as "lights[0]", and
        // that is the key it gets here.
        Uniform uniform{.location = glGetUniformLocation(program.Get(), name.data())};
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            // Units follow the order in which OpenGL lists the samplers: three of them get 0, 1
            // and 2, whatever other uniforms lie between.
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        uniforms.emplace(name.data(), uniform);
    }
}

Program::Uniform Program::Find(std::string_view uniform) const {
    const auto found = uniforms.find(uniform);
    // The default has location -1, which the glUniform calls silently ignore.
    return found == uniforms.end() ? Uniform{} : found->second;
}

void Program::Use() const {
    glUseProgram(program.Get());
}

void Program::Set(std::string_view uniform, int value) const {
    glUniform1i(Find(uniform).location, value);
}

void Program::Set(std::string_view uniform, float value) const {
    glUniform1f(Find(uniform).location, value);
}

void Program::Set(std::string_view uniform, const glm::vec2& value) const {
    glUniform2fv(Find(uniform).location, 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const glm::vec3& value) const {
    glUniform3fv(Find(uniform).location, 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const glm::vec4& value) const {
    glUniform4fv(Find(uniform).location, 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(Find(uniform).location, 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const Texture& texture) const {
    // A missing sampler would come back with unit 0, and binding there would displace the texture
    // of the first real one.
    if (const Uniform sampler = Find(uniform); sampler.location >= 0) {
        texture.Bind(sampler.textureUnit);
    }
}

}  // namespace Engine::Gl
