/*
 * Pairs labels and texts by index.
 */
#include "ui/views/TextSetter.h"

#include "engine/canvas/Text.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(TextSetter);

void TextSetter::SetText(bool isFirstPart) {
    const auto& values = isFirstPart ? values1 : values2;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A set with fewer texts than labels makes at throw std::out_of_range.
        texts[i]->SetText(values.at(i));
    }
}

}  // namespace Quarn::Pellando
