#pragma once

#include "engine/core/SaveTries.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Velto::Common {

/// One named document about the player, held for the whole run. Its `ENGINE_FIELDS` are what is stored.
/// Nothing is saved by itself: whoever changes a document calls `Save`.
class ProfileData {
public:
    virtual ~ProfileData() = default;

    /// Writes the file before it returns. A failure leaves the old file whole and the document unsaved, for
    /// `Profile::SaveUnsaved` to write again. It is logged once, however many tries fail after it.
    void Save();

    /// The same, but a failure is thrown.
    void SaveImmediately();

    /// Writes the document as it is now beside its own file, under the first free name of `<file>.<kind>`,
    /// `<file>.<kind>2` and so on, and answers that name. Throws `std::system_error` when it cannot.
    std::filesystem::path SaveCopy(std::string_view kind) const;

    /// From a failed write until a write succeeds: what is in memory is not on disk.
    bool IsUnsaved() const { return saves.IsUnsaved(); }

    /// Back to the defaults, on disk too.
    virtual void Reset();

    /// Fills in the defaults of a new document.
    virtual void OnGenerate() = 0;

    /// Prepares a document that was just made or read.
    virtual void OnLoaded() = 0;

protected:
    /// Also the name of its file, without the extension.
    const std::string& Name() const { return name; }

private:
    friend class Profile;

    void SetFilename(std::string filename) { name = std::move(filename); }

    std::string name;
    std::function<void(const ProfileData&)> write;
    std::function<std::filesystem::path(const ProfileData&, std::string_view)> writeCopy;
    Engine::SaveTries saves;
};

/// A document that is kept on the device only.
class LocalProfileData : public ProfileData {};

/// A document that mirrors what the backend holds.
class ServerProfileData : public ProfileData {
public:
    void OnGenerate() override {}
    void OnLoaded() override {}
};

}  // namespace Velto::Common
