#pragma once

#include <glm/vec4.hpp>

#include <optional>

namespace Engine::Gl {

enum class Blend {
    Off,
    Premultiplied,  // a colour with alpha 0 adds light, so glows batch with everything else
    Multiply,       // darkens by the colour drawn, and keeps the alpha
    Under,          // premultiplied, as if drawn before what is there
};

enum class Depth {
    Off,
    Test,         // without writing: behind what is drawn, hiding nothing itself
    TestRedrawn,  // lenient, for a surface that is already in the depth buffer but may not hit the same values again
    TestAndWrite,
};

/// The fixed-function switches of a draw call. Whoever draws applies all of them, so nobody has to restore any.
struct State {
    Blend blend = Blend::Off;
    Depth depth = Depth::Off;
    bool cullBackFaces = false;           // front faces wind clockwise on screen
    std::optional<glm::ivec4> scissor{};  // x, y from the bottom left, width, height

    void Apply() const;
};

/// Clears the whole of the bound target. Changes the applied `State`.
void Clear(std::optional<glm::vec4> color, bool clearDepth);
/// Sets the colour of one part of the bound target, x and y from the bottom left, then width and height. Changes the
/// applied `State`.
void ClearPart(glm::vec4 color, glm::ivec4 area);

}  // namespace Engine::Gl
