/*
 * Maps progress to an eased value through a table of GLM curves.
 */
#include "engine/motion/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {

float Evaluate(Ease ease, float progress) {
    using Curve = float (*)(const float&);
    static constexpr Curve Curves[] = {
        glm::linearInterpolation, glm::sineEaseIn,       glm::sineEaseOut,        glm::sineEaseInOut,
        glm::quadraticEaseIn,     glm::quadraticEaseOut, glm::quadraticEaseInOut, glm::cubicEaseIn,
        glm::cubicEaseOut,        glm::cubicEaseInOut,   glm::backEaseIn,         glm::backEaseOut,
        glm::backEaseInOut,       glm::bounceEaseIn,     glm::bounceEaseOut,      glm::bounceEaseInOut,
        glm::elasticEaseIn,       glm::elasticEaseOut,   glm::elasticEaseInOut,   glm::exponentialEaseOut};
    // This catches a missing curve but not a swapped one: the table must follow the order of the
    // enumeration.
    static_assert(std::size(Curves) == EnumMembers<Ease>.size());

    // The negated test also sends NaN to 0. Both ends are exact, and GLM's curves get only values
    // between 0 and 1.
    if (!(progress > 0) || progress >= 1) {
        return progress >= 1 ? 1 : 0;
    }
    return Curves[static_cast<std::size_t>(ease) % std::size(Curves)](progress);
}

}  // namespace Engine
