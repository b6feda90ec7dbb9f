#pragma once

#include "engine/core/Describe.h"

namespace Velto::GUI {

/// From the back to the front. Within a layer a later window lies over the earlier ones.
ENGINE_DEFINE_ENUM(WindowLayer, Background, Main, MainOverlay, Foreground, Effects, Debug);

}  // namespace Velto::GUI
