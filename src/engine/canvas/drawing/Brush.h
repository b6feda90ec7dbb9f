#pragma once

#include "engine/canvas/Affine2.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/core/Math.h"

namespace Engine {

class Atlas;
class TextLayout;
struct AtlasRegion;
struct Sprite;
struct TextStyle;

/// How a shape is coloured.
struct Paint {
    Color tint{};
    bool isAdditive = false;
    bool isGrey = false;
};

/// Draws shapes, given in a graphic's own space, into a draw list. It is a small value: `Within` makes one for a part
/// that is placed on its own, such as a bone or a particle.
///
/// Pictures are rasterised for the size of their rectangle, so animate a size through the placement, not the rectangle.
class Brush {
public:
    /// What a graphic inherits from the objects above it.
    struct Context {
        Affine2 toScreen;
        Box clip;
        float canvasScale = 1.0f;
        float alpha = 1.0f;
        bool isGrey = false;
    };

    Brush(DrawList& list, Atlas& atlas, const Context& context);

    /// Its shapes are not moved onto whole pixels, so slow motion stays smooth.
    Brush Within(const Affine2& placement) const;

    void Fill(const Box& box, const Paint& paint) const;
    /// Stretches the sprite over `box` and shows `part` of it, given in fractions of the whole.
    void DrawSprite(const Sprite& sprite, const Box& box, const Paint& paint = {}, const Box& part = UnitBox) const;
    /// Stretches only the middle of the sprite; its borders are drawn `borderScale` times their own size.
    void DrawSliced(const Sprite& sprite, const Box& box, float borderScale, const Paint& paint = {}) const;
    /// Shows the slice that a clock hand sweeps in `turns` from twelve o'clock; negative turns go anticlockwise.
    void DrawSector(const Sprite& sprite, const Box& box, float turns, const Paint& paint = {}) const;
    /// The tint is the colour of the letters; its alpha also fades their outline and the icons between them.
    void DrawText(const TextLayout& text, const TextStyle& style, const Paint& paint) const;

private:
    const AtlasRegion& Rasterize(const Sprite& sprite, float spriteScale) const;
    CanvasVertex Prototype(const Paint& paint) const;
    Vec2 ToScreen(Vec2 point) const;
    void AddBox(const Box& box, const Box& uv, const AtlasRegion& region, const Paint& paint) const;
    void DrawGlyphs(const TextLayout& text, float growth, float drop, const Paint& paint, bool isFace) const;

    DrawList& list;
    Atlas& atlas;
    Context context;
    float pixelsPerUnit;
    bool snapsToPixels;
};

}  // namespace Engine
