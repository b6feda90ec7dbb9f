#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextLayout.h"

namespace Engine {

/// A label: it wraps, and shrinks if it must, to stay inside its rectangle. For the tags it reads see `ParseMarkup`.
class Text : public Graphic, public ILayoutController {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    const TextStyle& Style() const { return style; }

    const TextLayout& Layout();
    /// The id of the link that is shown at a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    void ReadJson(const JsonReader& in);

private:
    void Arrange() override;
    void Draw(const Brush& brush) override;

    void Invalidate();

    Injected<SpriteCache> sprites;  // for the icons of its tags
    std::string text;
    TextStyle style;  // its keys stand beside the others on the template
    Fit fit = Fit::None;

    TextLayout layout;
    std::optional<Box> laidOutIn;

    ENGINE_FIELDS(Text, (Graphic), text, fit);
};

}  // namespace Engine
