#pragma once

#include "simulation/units/IUnitEntityPrefabProvider.h"

namespace Quarn::Pellando {

/// Wraps another provider so that every load starts afresh.
/// Nothing wraps a provider with it; a provider that keeps what it loaded between levels would be wrapped so.
class UnitsEntitiesRepository : public IUnitEntityPrefabProvider {
public:
    explicit UnitsEntitiesRepository(std::unique_ptr<IUnitEntityPrefabProvider> inner) : inner(std::move(inner)) {}

    const std::map<int, Engine::Entity>& UnitEntityPrefabs() const override { return inner->UnitEntityPrefabs(); }

    Engine::Routine Load(std::shared_ptr<LevelConfig> level) override {
        inner->Dispose();
        return inner->Load(std::move(level));
    }

    Engine::Routine WaitForLoadComplete(std::shared_ptr<LevelConfig> level) override {
        return inner->WaitForLoadComplete(std::move(level));
    }

    void UnLoad() override { inner->UnLoad(); }
    void Dispose() override { inner->Dispose(); }

private:
    std::unique_ptr<IUnitEntityPrefabProvider> inner;
};

}  // namespace Quarn::Pellando
