#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

#include <map>
#include <string>

namespace Engine {

/// A shader with values for its uniforms. Its pass N is the shader compiled with `PASS_N` defined.
struct Material {
    std::string shader;  // a resource path
    std::map<std::string, float> floats{};
    std::map<std::string, Color> colors{};

    ENGINE_FIELDS(Material, (), shader, floats, colors);
};

}  // namespace Engine
