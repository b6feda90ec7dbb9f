#pragma once

#include "engine/core/Routine.h"
#include "engine/ecs/Entity.h"
#include "engine/inject/Lifecycle.h"

#include <map>
#include <memory>
#include <optional>

namespace Quarn::Pellando {

struct LevelConfig;

/// Holds the template entity of every rank of the current level.
class IUnitEntityPrefabProvider : public Engine::IDisposable {
public:
    /// By rank id.
    virtual const std::map<int, Engine::Entity>& UnitEntityPrefabs() const = 0;

    std::optional<Engine::Entity> TryGetEntityPrefab(int rankID) const {
        const auto found = UnitEntityPrefabs().find(rankID);
        return found == UnitEntityPrefabs().end() ? std::nullopt : std::optional(found->second);
    }

    /// Replaces the templates with those of this level, unless they are held or on their way already.
    virtual Engine::Routine Load(std::shared_ptr<LevelConfig> levelConfig) = 0;

    /// Ends when the templates of this level are held, loading them if nobody else does.
    virtual Engine::Routine WaitForLoadComplete(std::shared_ptr<LevelConfig> levelConfig) = 0;

    virtual void UnLoad() = 0;
};

}  // namespace Quarn::Pellando
