#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/inject/Container.h"

#include <filesystem>

namespace Engine {

struct RuntimeSettings {
    std::filesystem::path saveFolder;
    std::string version = "1.0.0";
    IVec2 screenSize{540, 960};
    bool offline = false;
    bool developerKeys = false;

    /// No window and no sound card, and each frame ends only when the work in flight has, so a run repeats exactly.
    bool headless = false;
    std::optional<std::uint64_t> seed = {};
    std::optional<UtcTime> simulatedStart = {};

    /// Searched before the shipped content.
    std::vector<std::filesystem::path> extraContent = {};
};

/// One run of the engine: its services, bound in the topmost scope, and the frame that drives them.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings);
    ~Runtime();

    Container& Services() { return services; }

    /// Everything but drawing.
    void RunFrame(double elapsedSeconds);

    /// Needs a current GL context, which has to outlive the runtime.
    void Draw();

private:
    void InstallCore();
    void InstallAudio();

    RuntimeSettings settings;
    // Ambient, and therefore not bound in the container: there is one way to each service.
    Clock clock;
    Random random;
    Container services;
    Subscriptions hooks;
};

}  // namespace Engine
