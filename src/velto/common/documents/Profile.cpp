/*
 * Opens documents, and turns them into scrambled text on disk and back. `Open` does not know the
 * document's class: the three functions in `Format`, which `InitData` fills in, do the typed work.
 * It loads or makes the document, then plugs in `write` and `writeCopy`. Later saves run from the
 * document through those functions to `WriteText`, without using the store that opened it.
 */
#include "velto/common/documents/Profile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "velto/common/Scrambler.h"

namespace Velto::Common {

namespace {

namespace fs = std::filesystem;

/// Answers whether the file's place is free afterwards.
bool SetDamagedAside(const fs::path& file, std::string_view name) {
    // The cause is left out: a parser quotes the text around a fault, and documents hold sign-in tokens.
    try {
        // The file is moved while the arguments are worked out, so if that throws, this message is
        // not logged and the handler below reports instead.
        Engine::Log::Warning("The document \"{}\" cannot be read and starts afresh; it is kept as {}", name,
                             Engine::Files::SetAside(file).string());
        return true;
    } catch (const std::system_error& error) {
        Engine::Log::Warning("The document \"{}\" cannot be read, and will not be saved in this run: {}", name,
                             error.what());
        return false;
    }
}

}  // namespace

Profile::Profile(fs::path folder, std::string key) : persistentFolder(std::move(folder)), scrambleKey(std::move(key)) {
    // A bad key fails here, rather than making every file look damaged.
    EncryptOrDecrypt({});
}

std::string Profile::EncryptOrDecrypt(std::string_view text) const {
    return Scramble(text, scrambleKey);
}

void Profile::SaveUnsaved() {
    // Expired entries go first, because the loop uses what `lock` returns without testing it for
    // null.
    std::erase_if(documents, [](const std::weak_ptr<ProfileData>& document) { return document.expired(); });
    for (const std::weak_ptr<ProfileData>& weak : documents) {
        if (const auto document = weak.lock(); document->IsUnsaved()) {
            document->Save();
        }
    }
}

std::shared_ptr<ProfileData> Profile::Open(const fs::path& folder, const std::string& name, const Format& format) {
    try {
        Engine::Files::MakeFolder(folder);
    } catch (const std::system_error&) {
        // The folder's documents warn once each, when they cannot be saved.
    }
    // Appending keeps a dot that is already in the name: `a.b` gives `a.b.data`, where replacing
    // the extension would give `a.data`.
    const fs::path file = (folder / name) += DataFormat;
    std::shared_ptr<ProfileData> document;
    bool mayWrite = true;
    // Only a definite "not found" counts as new. A file whose status cannot be told goes on to the
    // load, so that it is not overwritten as if it were absent.
    if (std::error_code ignored; fs::status(file, ignored).type() != fs::file_type::not_found) {
        try {
            document = format.load(*this, file);
        } catch (const std::exception&) {
            // When the file could not be moved away, `write` stays unset below, and the document
            // lives in memory only.
            mayWrite = SetDamagedAside(file, name);
        }
    }

    const bool isNew = !document;
    if (isNew) {
        document = format.make();
    }
    document->SetFilename(name);
    if (mayWrite) {
        // The functions hold a store of their own with the same folder and key rather than `this`,
        // as a document may outlive the store that opened it.
        document->write = [store = Profile(persistentFolder, scrambleKey), save = format.save,
                           file](const ProfileData& data) { save(store, data, file); };
        document->writeCopy = [store = Profile(persistentFolder, scrambleKey), save = format.save,
                               file](const ProfileData& data, std::string_view kind) {
            // For `a.data` and the kind `old` this tries `a.data.old`, then `a.data.old2`, then
            // `a.data.old3`.
            fs::path copy = fs::path(file) += fmt::format(".{}", kind);
            for (int number = 2; fs::exists(copy); ++number) {
                copy = fs::path(file) += fmt::format(".{}{}", kind, number);
            }
            save(store, data, copy);
            return copy;
        };
    }

    if (isNew) {
        // Defaults come before `OnLoaded`, and the first save after both, so the new file holds
        // what the two have set.
        document->OnGenerate();
    }
    document->OnLoaded();
    // The list holds weak references, so the caller's pointer is what keeps the document alive.
    documents.push_back(document);
    if (isNew) {
        document->Save();
    }
    return document;
}

std::shared_ptr<Engine::Json> Profile::ReadObject(const fs::path& file) const {
    auto json = Engine::ParseJson(EncryptOrDecrypt(Engine::Files::Read(file)), file.string());
    const Engine::JsonSource source{*json, file.string()};
    if (const Engine::JsonReader root(source); !root.IsObject()) {
        root.Fail("a document is an object");
    }
    return json;
}

void Profile::WriteText(const fs::path& file, std::string_view text) const {
    Engine::Files::Replace(file, EncryptOrDecrypt(text));
}

}  // namespace Velto::Common
