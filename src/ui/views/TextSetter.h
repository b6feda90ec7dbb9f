#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Quarn::Pellando {

/// Fills some labels from one of two sets of texts.
class TextSetter : public Engine::Component {
public:
    void SetText(bool isFirstPart);

private:
    std::vector<Engine::Handle<Engine::Text>> texts;
    std::vector<std::string> values1;  // one for each label
    std::vector<std::string> values2;

    ENGINE_FIELDS(TextSetter, (Engine::Component), texts, values1, values2);
};

}  // namespace Quarn::Pellando
