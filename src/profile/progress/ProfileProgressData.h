#pragma once

#include "velto/backend/profile/ProfileProgress.h"
#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

/// Base of the documents that are synchronised with the backend. None of them stores itself: whoever changes
/// one hands it to `UserProfileDataSaver`.
class ProfileProgressData : public Velto::Backend::BaseProgressData {
public:
    static constexpr std::string_view JsonDiscriminator = "Type";
    static constexpr bool JsonWritable = true;

    /// Throws if the JSON is no progress document.
    static std::shared_ptr<ProfileProgressData> FromJson(const Engine::Json& json);
    std::shared_ptr<Engine::Json> ToJson() const;

    /// The name of the document's class.
    std::string_view Type() const override;

    /// Brings each value that lies outside its range into it, with a warning for each; true when one was out.
    /// Whatever a document reads, from the device or from the backend, passes through this before the game uses it.
    virtual bool BringIntoRange() { return false; }

protected:
    /// Moves the value under `key` into [min, max], with a warning that names the document and the key.
    bool KeepWithin(std::string_view key, int& value, int min, int max) const;
    bool KeepWithin(std::string_view key, Velto::Common::ObservablePropertyInt& value, int min, int max) const;
};

}  // namespace Quarn::Pellando
