/*
 * Publishes the unscaled clock, moved ahead by a fixed lead, as a global shader value.
 */
#include "velto/common/camera/ShaderUnscaledTimeWrapper.h"

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

namespace Velto::Common {
namespace {

constexpr double HeadStart = 30;  // seconds

}  // namespace

ENGINE_COMPONENT(ShaderUnscaledTimeWrapper);

void ShaderUnscaledTimeWrapper::UpdateManually(float) {
    // At 12.5 seconds of unscaled time shaders read 42.5; the sum is made in double and narrowed
    // to float last.
    renderer->SetGlobal("_UnscaledTime", static_cast<float>(Engine::Clock::Current().UnscaledTime() + HeadStart));
}

}  // namespace Velto::Common
