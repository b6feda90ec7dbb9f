/*
 * Keeps a store of metas and a store of sources in step with a saved list of their keys.
 * `Initialize` joins the saved list with the keys of the shipped metas, then loads each key whose
 * type is known, the source before its meta. `Add` and `Remove` touch the document files at once
 * but the list only in memory, so a change of the list lasts only after `Save`.
 */
#include "velto/backend/configs/AggregateConfigStorage.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <algorithm>

namespace Velto::Backend {
namespace {

constexpr int Indent = 2;

std::unique_ptr<ConfigMeta> MakeMeta() {
    return std::make_unique<ConfigMeta>();
}

}  // namespace

void AggregationInfo::Add(const std::string& key) {
    if (!Contains(key)) {
        aggregation.push_back(key);
    }
}

bool AggregationInfo::Contains(const std::string& key) const {
    return std::ranges::find(aggregation, key) != aggregation.end();
}

void AggregateConfigStorage::Initialize() {
    if (!Load()) {
        Save();
    }
    for (const std::string& path : resources->List(MetaFolder)) {
        aggregationInfo.Add(resources->Load<ConfigMeta>(path)->key);
    }
    const auto& knownTypes = configSrcJsonTypeConverter->KnownTypes();
    for (const std::string& key : aggregationInfo.aggregation) {
        // An unknown key is skipped but stays listed, so a later `Save` does not drop it.
        if (!knownTypes.contains(key)) {
            continue;
        }
        if (src.InitAsset(key, knownTypes.at(key))) {
            meta.InitAsset(key, MakeMeta);
        } else {
            // The cached meta would tell the backend that the device still holds the document that it just lost.
            meta.LoadDefaultAsset(key, MakeMeta);
        }
    }
}

// The source must not be null, so a document whose key this build does not know has to be filtered
// out before the call.
void AggregateConfigStorage::Add(const ConfigAsset& asset) {
    // The source goes first: a meta on disk claims that its source is there too.
    if (src.AddAsset(asset.src->TypeName(), asset.src)) {
        meta.AddAsset(asset.meta.key, std::make_shared<ConfigMeta>(asset.meta));
    }
    aggregationInfo.Add(asset.meta.key);
}

void AggregateConfigStorage::Remove(const ConfigMeta& removed) {
    // The reverse of the order in `Add`: if deleting the source throws, no meta is left on disk to
    // claim it.
    meta.RemoveAsset(removed.key);
    if (aggregationInfo.Remove(removed.key)) {
        src.RemoveAsset(removed.key);
    }
}

void AggregateConfigStorage::Save() const {
    Engine::CallLogged([&] { Engine::Files::Replace(listFile, Engine::ToJsonText(aggregationInfo, Indent) + "\n"); });
}

bool AggregateConfigStorage::Load() {
    try {
        if (!Engine::Files::SetAsideUnlessFile(listFile) && std::filesystem::exists(listFile)) {
            aggregationInfo = Engine::FromJsonText<AggregationInfo>(Engine::Files::Read(listFile));
            return true;
        }
    } catch (const std::exception& damage) {
        Engine::Log::Warning("The list of cached configs is started again: {}", damage.what());
    }
    return false;
}

}  // namespace Velto::Backend
