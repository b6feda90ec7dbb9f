#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// How a picture meets a rectangle of another shape. A picture with slice borders always stretches between them.
ENGINE_DEFINE_ENUM(ImageMode, Fit, Stretch, Cover);

/// The way in which a partly filled picture grows.
ENGINE_DEFINE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// A picture, or without one a flat colour. A rectangle that was given no size takes that of the picture.
class Image : public Graphic {
public:
    /// Throws when there is no such picture. An empty path leaves the flat colour.
    void SetSprite(std::string path);
    void SetNativeSize();

    void SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

private:
    void OnAssembled() override;
    void Draw(const Brush& brush) override;

    void DrawSliced(const Brush& brush, const Box& area) const;
    Box FilledPart() const;

    std::string sprite;
    ImageMode mode = ImageMode::Fit;
    FillDirection fill = FillDirection::Right;
    float fillAmount = 1.0f;

    const Sprite* picture = nullptr;

    ENGINE_FIELDS(Image, (Graphic), sprite, mode, fill, fillAmount);
};

}  // namespace Engine
