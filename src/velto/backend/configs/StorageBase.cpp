/*
 * Holds the documents of one cache folder in memory and mirrors them in scrambled files.
 * `InitAsset` reads a key's file through `Load`, and falls back to `LoadDefaultAsset`, which takes
 * the shipped document and hands it to `AddAsset` to be cached. Loading, seeding and adding all
 * end in `Put`, which keeps one entry for each key. The two instantiations at the end serve metas
 * and sources.
 */
#include "velto/backend/configs/StorageBase.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "velto/common/Scrambler.h"

#include <algorithm>

namespace Velto::Backend {
namespace {

constexpr int Indent = 2;

}  // namespace

std::filesystem::path ConfigPathProvider::GetPath(const std::filesystem::path& persistent, std::string_view folder) {
    std::filesystem::path path = persistent / folder;
    try {
        Engine::Files::MakeFolder(path);  // sets aside a file in the way, with a warning
    } catch (const std::filesystem::filesystem_error&) {
        // A folder that cannot be made is reported by the first write into it.
    }
    return path;
}

// The class declares `folder` before `folderPath`, so `this->folder` is already set when the path
// is made. The parameter of the same name has been moved from by then.
template <class Document>
StorageBase<Document>::StorageBase(const std::filesystem::path& persistent, Engine::Resources& content,
                                   std::string folder, std::string scrambleKey)
    : content(content), folder(std::move(folder)), folderPath(ConfigPathProvider::GetPath(persistent, this->folder)),
      scrambleKey(std::move(scrambleKey)) {}

template <class Document>
bool StorageBase<Document>::InitAsset(const std::string& key, const Factory& make) {
    try {
        // A folder where the file belongs would fail every read and every write.
        if (!Engine::Files::SetAsideUnlessFile(FileOf(key)) && std::filesystem::exists(FileOf(key))) {
            // The file is read into a fresh object that is put in place only after `Load`
            // succeeds, so a damaged file never leaves a half-read document in memory.
            std::unique_ptr<Document> document = make();
            Load(key, *document);
            Put(key, std::move(document));
            return true;
        }
    } catch (const std::exception& damage) {
        Engine::Log::Warning("The cached config {}/{} is seeded again: {}", folder, key, damage.what());
    }
    // This stands outside the try block, so a missing shipped document throws to the caller.
    LoadDefaultAsset(key, make);
    return false;
}

template <class Document>
void StorageBase<Document>::Load(const std::string& key, Document& document) const {
    // The same call with the same key scrambles the text in `AddAsset` and restores it here.
    // Changing the key or the function makes the existing files unreadable, and they are then
    // seeded again.
    const auto json = Engine::ParseJson(Common::Scramble(Engine::Files::Read(FileOf(key)), scrambleKey));
    const Engine::JsonSource source{*json};
    const Engine::JsonReader in(source);
    if (!in.IsObject()) {
        in.Fail("expected an object");
    }
    Engine::ReadJson(in, document);
    // Only sources have `FindFault`. One that parses well but does not suit the game's content
    // fails here like a damaged file, and `InitAsset` replaces it.
    if constexpr (std::derived_from<Document, ConfigSrc>) {
        if (const auto fault = document.FindFault(content)) {
            in.Fail(*fault);
        }
    }
}

template <class Document>
void StorageBase<Document>::LoadDefaultAsset(const std::string& key, const Factory& make) {
    std::unique_ptr<Document> document = make();
    const std::string resource = folder + "/" + key;
    Engine::ReadJson(Engine::JsonReader(content.Source(content.LoadJson(resource), resource)), *document);
    AddAsset(key, std::move(document));
}

template <class Document>
bool StorageBase<Document>::AddAsset(const std::string& key, std::shared_ptr<const Document> document) {
    // The text is made first because `Put` takes the pointer, which is null afterwards.
    const std::string text = Engine::ToJsonText(*document, Indent);
    Put(key, std::move(document));
    try {
        Engine::Files::SetAsideUnlessFile(FileOf(key));
        Engine::Files::Replace(FileOf(key), Common::Scramble(text, scrambleKey));
        return true;
    } catch (const std::system_error& failure) {
        // `filesystem_error` is a `system_error`, so file trouble ends here and the document still
        // serves from memory. Other exceptions pass to the caller.
        Engine::Log::Error("A config cannot be cached: {}", failure.what());
        return false;
    }
}

template <class Document>
void StorageBase<Document>::RemoveAsset(const std::string& key) {
    // A file that is already gone is no error; a deletion that fails throws.
    std::filesystem::remove(FileOf(key));
}

template <class Document>
std::shared_ptr<const Document> StorageBase<Document>::TryGetAsset(std::string_view key) const {
    const auto found = std::ranges::find(dataDictionary, key, &Entry::first);
    return found == dataDictionary.end() ? nullptr : found->second;
}

template <class Document>
std::filesystem::path StorageBase<Document>::FileOf(const std::string& key) const {
    return folderPath / (key + ".cfg");
}

template <class Document>
void StorageBase<Document>::Put(const std::string& key, std::shared_ptr<const Document> document) {
    if (const auto known = std::ranges::find(dataDictionary, key, &Entry::first); known != dataDictionary.end()) {
        // A known key keeps its place in the order. Whoever already holds the old document keeps
        // it alive and unchanged.
        known->second = std::move(document);
    } else {
        dataDictionary.emplace_back(key, std::move(document));
    }
}

template class StorageBase<ConfigMeta>;
template class StorageBase<ConfigSrc>;

}  // namespace Velto::Backend
