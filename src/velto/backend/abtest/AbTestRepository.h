#pragma once

#include "engine/core/TypeRegistry.h"

namespace Velto::Backend {

/// Base of the settings that differ from one test group to another.
class AbTestConfig {
public:
    static constexpr std::string_view JsonDiscriminator = "type";

    virtual ~AbTestConfig() = default;
};

struct AbTestContainer {
    std::string testGroup;
    std::shared_ptr<AbTestConfig> abTestConfig;

    ENGINE_FIELDS(AbTestContainer, (), testGroup, abTestConfig);
};

/// An asset that gives each test group its settings. Of two entries with one label, the later holds.
/// No asset of ours fills it; settings that differ between the groups of an A/B test would be given in one.
class AbTestRepository {
public:
    void Initialize() {
        groups.clear();
        for (const AbTestContainer& container : abTestContainers) {
            groups[container.testGroup] = container;
        }
    }

    const AbTestContainer* TryGetValue(const std::string& key) const {
        return Contains(key) ? &groups.at(key) : nullptr;
    }

    bool Contains(const std::string& key) const { return groups.contains(key); }

private:
    std::vector<AbTestContainer> abTestContainers;
    std::map<std::string, AbTestContainer> groups;

    ENGINE_FIELDS(AbTestRepository, (), abTestContainers);
};

}  // namespace Velto::Backend
