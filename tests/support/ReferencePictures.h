#pragma once

#include "engine/render/Picture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Testing {

/// Passes while a drawn picture looks like its reference, `tests/pictures/NAME.png`. It may stray by the rounding of
/// another driver or a small retune, but not by a line drawn across it, a part in another colour or a missing shadow.
/// On a failure the picture and a map of where it strays are written to `failed-pictures/` of the build folder.
/// With `PELLANDO_RENEW_PICTURES=1` in the environment it writes the picture as the new reference, and passes.
testing::AssertionResult LooksLikeReference(const Engine::Picture& picture, std::string_view name);

}  // namespace Testing
