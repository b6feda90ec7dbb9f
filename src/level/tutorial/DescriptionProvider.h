#pragma once

#include "engine/scene/Resources.h"
#include "level/tutorial/TutorialButton.h"

namespace Quarn::Pellando {

struct TutorialDataObject {
    std::string description;

    ENGINE_FIELDS(TutorialDataObject, (), description);
};

/// What the tutorials say at each step.
struct TextConfig {
    std::map<Id, TutorialDataObject> progress;

    ENGINE_FIELDS(TextConfig, (), progress);
};

/// Gives the tutorial queue on its object the words for an element.
class DescriptionProvider : public Engine::Component {
public:
    /// Empty, with an error logged, for an element that has no text.
    std::string GetDescription(const ITutorialElement& element) const;

private:
    Engine::Asset<TextConfig> textConfig;

    ENGINE_FIELDS(DescriptionProvider, (Engine::Component), textConfig);
};

}  // namespace Quarn::Pellando
