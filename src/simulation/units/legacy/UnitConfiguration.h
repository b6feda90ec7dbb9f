#pragma once

#include "engine/scene/Resources.h"

namespace Quarn::Pellando {

/// One rank of a chain of units that is the same in every level.
struct UnitConfiguration {
    std::string mesh;        // resource path of a model
    Engine::Color material;  // tints it
    int rankID = 0;
    Engine::Asset<UnitConfiguration> nextUnitConfiguration;

    int NextRankID() const { return nextUnitConfiguration ? nextUnitConfiguration->rankID : -1; }

    ENGINE_FIELDS(UnitConfiguration, (), mesh, material, rankID, nextUnitConfiguration);
};

class IUnitConfigurationProvider {
public:
    virtual ~IUnitConfigurationProvider() = default;
    virtual const std::vector<std::shared_ptr<UnitConfiguration>>& UnitConfigurations() const = 0;
};

/// Every UnitConfiguration below a resource folder.
/// Nothing makes one: the units come from their templates. A board that reads its units from
/// `CoreGameConfig::unitConfigurationsPath` would.
class UnitConfigurationDatabase : public IUnitConfigurationProvider {
public:
    UnitConfigurationDatabase(Engine::Resources& content, std::string_view folder) {
        for (const std::string& path : content.List(folder)) {
            configurations.push_back(content.Load<UnitConfiguration>(path));
        }
    }

    const std::vector<std::shared_ptr<UnitConfiguration>>& UnitConfigurations() const override {
        return configurations;
    }

private:
    std::vector<std::shared_ptr<UnitConfiguration>> configurations;
};

}  // namespace Quarn::Pellando
