#include "profile/commit/ProfileProgressBinder.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "profile/progress/ProgressDocuments.h"

namespace Quarn::Pellando {
namespace {

using Velto::Backend::ProfileProgress;

/// Null when the section is missing, malformed or the document of another class.
std::shared_ptr<ProfileProgressData> TryRead(const ProfileProgress& progress, std::string_view type) {
    const Engine::Json* section = progress.Find(type);
    try {
        const auto document = section ? ProfileProgressData::FromJson(*section) : nullptr;
        return document && document->Type() == type ? document : nullptr;
    } catch (const Engine::JsonError&) {
        return nullptr;
    }
}

}  // namespace

void ProfileProgressBinder::FillMissingSections(ProfileProgress& progress, const ProfileProgress& startProgress) {
    const bool isNew = progress.Sections().empty();
    for (const auto& [type, section] : startProgress.Sections()) {
        if (!TryRead(progress, type)) {
            if (!isNew) {
                Engine::Log::Warning("The progress section {} is missing or unreadable, and starts afresh", type);
            }
            progress.Set(type, section);
        }
    }
}

void ProfileProgressBinder::BindProgress(ProfileProgress& progress, Engine::Container& project) {
    ForEachProgressDocument([&]<class Document> {
        constexpr std::string_view Type = Engine::ShortTypeName<Document>();
        auto document = std::static_pointer_cast<Document>(TryRead(progress, Type));
        if (!document) {
            Engine::Log::Warning("The start progress has no readable section {}", Type);
            document = std::make_shared<Document>();
        } else if (document->BringIntoRange()) {
            // The map is what is stored and uploaded: it takes the values as they now are.
            progress.Set(Type, document->ToJson());
        }
        project.BindInstance(std::move(document));
    });
}

}  // namespace Quarn::Pellando
