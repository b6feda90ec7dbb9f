#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/inject/Injected.h"

namespace Velto::Common {

/// One step of starting the game, made known with `ENGINE_REGISTER(LoadingStage, IdfaStage);`.
///
/// It is made and injected when the loader reaches it, and destroyed when its routine ends: a callback
/// that may come later goes through `Guard`.
class LoadingStage : public Engine::Tracked {
public:
    static constexpr std::string_view JsonDiscriminator = "type";

    virtual ~LoadingStage() = default;

    /// A stage that has nothing to wait for does its work and returns `{}`, which takes one frame.
    virtual Engine::Routine Load() = 0;
};

}  // namespace Velto::Common
