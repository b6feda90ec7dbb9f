#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "simulation/levels/LevelConfig.h"

namespace Quarn::Pellando {

/// A designer's tool: logs the text to paste as the level list's "levelCycle".
class LevelCycleGenerator : public Engine::Component {
public:
    void ConvertLevelConfigs() {
        std::vector<std::string> levels = resources->List(path);
        // Shorter names first, or level_10 would come before level_2.
        std::ranges::stable_sort(levels, {}, &std::string::size);
        std::vector<LevelSystemConfigSrc::LevelAsset> cycle;
        for (const std::string& level : levels) {
            cycle.push_back({static_cast<int>(cycle.size()), resources->Load<LevelConfig>(level)->Time()});
        }
        Engine::Log::Info("{}", Engine::ToJsonText(cycle));
    }

private:
    Engine::Injected<Engine::Resources> resources;
    std::string path;  // the resource folder of the levels

    ENGINE_FIELDS(LevelCycleGenerator, (Engine::Component), path, ConvertLevelConfigs);
};

ENGINE_COMPONENT(LevelCycleGenerator);

}  // namespace Quarn::Pellando
