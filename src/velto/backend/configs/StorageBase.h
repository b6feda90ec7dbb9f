#pragma once

#include "velto/backend/configs/ConfigAsset.h"

#include <filesystem>

namespace Velto::Backend {

/// The paths of the config cache.
struct ConfigPathProvider {
    /// A folder under the persistent one; it is made if it is missing.
    static std::filesystem::path GetPath(const std::filesystem::path& persistent, std::string_view folder);
};

/// One folder of the config cache: a scrambled file for each document, and the documents in memory.
/// The resource folder of the same name holds what the game ships with.
template <class Document>
class StorageBase {
public:
    using Entry = std::pair<std::string, std::shared_ptr<const Document>>;
    using Factory = std::function<std::unique_ptr<Document>()>;

    /// The shipped documents come from `content`.
    StorageBase(const std::filesystem::path& persistent, Engine::Resources& content, std::string folder,
                std::string scrambleKey);

    /// Loads the key's file, and answers true. One that is missing or damaged is seeded instead.
    bool InitAsset(const std::string& key, const Factory& make);
    /// Takes the shipped document. Throws when there is none.
    void LoadDefaultAsset(const std::string& key, const Factory& make);

    /// Also writes the file, and answers whether that worked; the document holds for this run either way.
    bool AddAsset(const std::string& key, std::shared_ptr<const Document> document);
    /// Deletes the file. The loaded document stays.
    void RemoveAsset(const std::string& key);

    std::shared_ptr<const Document> TryGetAsset(std::string_view key) const;
    /// In the order of loading.
    const std::vector<Entry>& DataDictionary() const { return dataDictionary; }

private:
    std::filesystem::path FileOf(const std::string& key) const;
    void Load(const std::string& key, Document& document) const;
    void Put(const std::string& key, std::shared_ptr<const Document> document);

    Engine::Resources& content;
    std::string folder;
    std::filesystem::path folderPath;
    std::string scrambleKey;
    std::vector<Entry> dataDictionary;
};

extern template class StorageBase<ConfigMeta>;
extern template class StorageBase<ConfigSrc>;

using MetaStorage = StorageBase<ConfigMeta>;
using SrcStorage = StorageBase<ConfigSrc>;

}  // namespace Velto::Backend
