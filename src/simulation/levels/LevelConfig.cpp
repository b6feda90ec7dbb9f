/*
 * Splits a flat model list into the depths of a binary merge tree, and maps an ever-growing level
 * index onto a finite list.
 */
#include "simulation/levels/LevelConfig.h"

#include <stdexcept>

namespace Quarn::Pellando {
namespace {

std::vector<std::queue<AssetReference>> DistributeUnitsByDepth(const std::vector<AssetReference>& models) {
    std::vector<std::queue<AssetReference>> byDepth;
    for (const AssetReference& model : models) {
        // Depth d holds up to 2^d models, so five models become queues of 1, 2 and 2.
        if (byDepth.empty() || byDepth.back().size() == std::size_t{1} << (byDepth.size() - 1)) {
            byDepth.emplace_back();
        }
        byDepth.back().push(model);
    }
    return byDepth;
}

}  // namespace

std::vector<std::queue<AssetReference>> LevelConfig::PreFinalUnitsPool() const {
    return DistributeUnitsByDepth(preFinalUnitAssetReferences);
}

const LevelConfig& LevelCycleConfig::GetLevel(int index) const {
    const int cycleLength = LevelsCount() - lowerBorderCycleLevel;
    if (index >= LevelsCount() && cycleLength > 0) {
        // With 10 levels and a border of 4 the cycle is 6 long, so index 13 gives 4 + 9 % 6 = 7.
        index = lowerBorderCycleLevel + (index - lowerBorderCycleLevel) % cycleLength;
    }
    return levels.at(static_cast<std::size_t>(index));
}

}  // namespace Quarn::Pellando
