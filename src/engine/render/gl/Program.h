#pragma once

#include "engine/render/gl/Name.h"

#include <glm/fwd.hpp>

#include <map>
#include <string>
#include <string_view>

namespace Engine::Gl {

class Texture;

/// A linked shader program. One source holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`; the version
/// line and the default precision are added here.
class Program {
public:
    /// `defines` is a list of macro names, separated by spaces. Throws with `name` and the compiler's log.
    Program(std::string_view name, std::string_view source, std::string_view defines = {});

    void Use() const;
    bool Has(std::string_view uniform) const { return uniforms.contains(uniform); }

    // The program must be in use. A uniform that it lacks is ignored.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, const glm::vec2& value) const;
    void Set(std::string_view uniform, const glm::vec3& value) const;
    void Set(std::string_view uniform, const glm::vec4& value) const;
    void Set(std::string_view uniform, const glm::mat4& value) const;
    /// Binds the texture to the unit that this sampler was given when the program was linked.
    void Set(std::string_view uniform, const Texture& texture) const;

private:
    struct Uniform {
        int location = -1;
        int textureUnit = 0;
    };

    void FindUniforms();
    Uniform Find(std::string_view uniform) const;

    Name program;
    std::map<std::string, Uniform, std::less<>> uniforms;
};

}  // namespace Engine::Gl
