#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "velto/backend/BackendConfig.h"
#include "velto/backend/configs/StorageBase.h"
#include "velto/common/AppDataPath.h"

namespace Velto::Backend {

/// The keys of the cached documents, in the order of adding.
struct AggregationInfo {
    void Add(const std::string& key);
    bool Remove(const std::string& key) { return std::erase(aggregation, key) > 0; }
    bool Contains(const std::string& key) const;

    std::vector<std::string> aggregation;

    ENGINE_FIELDS(AggregationInfo, (), aggregation);
};

/// Keeps the last remote configuration on the device, so that the game starts with it when the backend is away.
class AggregateConfigStorage : public Engine::IInitializable {
public:
    /// Loads the documents whose type this build knows; what the cache lacks comes from the shipped ones.
    void Initialize() override;

    /// Writes the document at once, and the list of keys with the next `Save`.
    void Add(const ConfigAsset& asset);
    void Remove(const ConfigMeta& removed);
    void Save() const;

    const MetaStorage& Meta() const { return meta; }
    const SrcStorage& Src() const { return src; }

private:
    /// Answers false when the list of keys is missing or damaged.
    bool Load();

    Engine::Injected<BackendConfig> backendConfig;
    Engine::Injected<ConfigSrcJsonTypeConverter> configSrcJsonTypeConverter;
    Engine::Injected<Velto::Common::AppDataPath> appDataPath;
    Engine::Injected<Engine::Resources> resources;
    std::filesystem::path listFile =
        ConfigPathProvider::GetPath(appDataPath->GetPersistentPath(), "cfg") / "aggregation";
    MetaStorage meta{appDataPath->GetPersistentPath(), *resources, MetaFolder, backendConfig->configCacheKey};
    SrcStorage src{appDataPath->GetPersistentPath(), *resources, "cfg/src", backendConfig->configCacheKey};
    AggregationInfo aggregationInfo;

    static constexpr const char* MetaFolder = "cfg/meta";
};

}  // namespace Velto::Backend
