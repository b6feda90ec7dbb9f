#pragma once

#include "engine/core/TypeRegistry.h"
#include "velto/common/AppDataPath.h"
#include "velto/common/documents/ProfileData.h"
#include "velto/common/documents/ProfilePathProvider.h"

namespace Velto::Common {

/// The store of the player's documents: one file of scrambled JSON for each.
class Profile {
public:
    static constexpr std::string_view DataFormat = ".data";

    /// Files that were written with one key cannot be read with another, so this must never change.
    static constexpr std::string_view DefaultScrambleKey = "q7#Lm2!vZp9$Tk4&xB6+";

    /// Keeps its documents below the save folder.
    explicit Profile(const AppDataPath& appDataPath, std::string scrambleKey = std::string(DefaultScrambleKey))
        : Profile(appDataPath.GetPersistentPath(), std::move(scrambleKey)) {}

    template <std::derived_from<LocalProfileData> T>
    std::shared_ptr<T> InitLocalData(const std::string& name) {
        return InitData<T>(ProfilePathProvider::GetLocalPath(persistentFolder), name);
    }

    template <std::derived_from<ServerProfileData> T>
    std::shared_ptr<T> InitServerData(const std::string& name) {
        return InitData<T>(ProfilePathProvider::GetServerPath(persistentFolder), name);
    }

    /// Loads a document, or makes and saves a new one. A file that cannot be read is set aside, never overwritten.
    template <std::derived_from<ProfileData> T>
    std::shared_ptr<T> InitData(const std::filesystem::path& folder, const std::string& name) {
        const Format format{
            .load = [](const Profile& store, const std::filesystem::path& file) -> std::shared_ptr<ProfileData> {
                return store.Load<T>(file);
            },
            .make = []() -> std::shared_ptr<ProfileData> { return std::make_shared<T>(); },
            .save = [](const Profile& store, const ProfileData& document,
                       const std::filesystem::path& file) { store.Save(static_cast<const T&>(document), file); }};
        return std::static_pointer_cast<T>(Open(folder, name, format));
    }

    template <class T>
    std::shared_ptr<T> Load(const std::filesystem::path& file) const {
        auto document = std::make_shared<T>();
        Engine::ReadJson(*ReadObject(file), *document);
        return document;
    }

    template <class T>
    void Save(const T& document, const std::filesystem::path& file) const {
        WriteText(file, Engine::ToJsonText(document, 2));
    }

    std::string EncryptOrDecrypt(std::string_view text) const;

    /// Writes again each document of this store whose last write failed.
    void SaveUnsaved();

    /// Set once the player has signed an agreement in this run.
    bool firstLaunch = false;

private:
    Profile(std::filesystem::path persistentFolder, std::string scrambleKey);

    struct Format {
        std::shared_ptr<ProfileData> (*load)(const Profile&, const std::filesystem::path&);
        std::shared_ptr<ProfileData> (*make)();
        void (*save)(const Profile&, const ProfileData&, const std::filesystem::path&);
    };

    std::shared_ptr<ProfileData> Open(const std::filesystem::path& folder, const std::string& name,
                                      const Format& format);
    std::shared_ptr<Engine::Json> ReadObject(const std::filesystem::path& file) const;
    void WriteText(const std::filesystem::path& file, std::string_view text) const;

    std::filesystem::path persistentFolder;
    std::string scrambleKey;
    std::vector<std::weak_ptr<ProfileData>> documents;  // every one that this store opened
};

}  // namespace Velto::Common
