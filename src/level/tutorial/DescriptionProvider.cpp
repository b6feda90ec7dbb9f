/*
 * Looks up a tutorial element's text by its id.
 */
#include "level/tutorial/DescriptionProvider.h"

#include "engine/core/Log.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(DescriptionProvider);

std::string DescriptionProvider::GetDescription(const ITutorialElement& element) const {
    const auto found = textConfig->progress.find(element.GetId());
    if (found == textConfig->progress.end()) {
        Engine::Log::Error("Tutorial hasn't setuped for key: {0}", Engine::EnumName(element.GetId()));
        // `TutorialQueue` takes an empty text as a sign not to show the step.
        return {};
    }
    return found->second.description;
}

}  // namespace Quarn::Pellando
