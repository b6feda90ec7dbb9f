#pragma once

#include "backend/client/profile/ProfileProgress.h"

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
};

}  // namespace Quarn::Pellando
