/*
 * Turns boxes, sprites, sectors and laid out text into textured quads in a draw list, each with
 * the clip it is drawn under. Pictures and letters come from the atlas, asked for at a size that
 * follows from how large the brush's placement shows them. Positions then go through that
 * placement, and colours through `Prototype`, which folds in the inherited alpha and greyness.
 * Quads are appended in the order of the calls, so what is drawn later lies on top. A brush holds
 * references to its list and atlas, which must outlive it.
 */
#include "engine/canvas/drawing/Brush.h"

#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/Sprite.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>
#include <numbers>

namespace Engine {
namespace {

constexpr int MaxPictureSide = 2560;
constexpr int MaxGlyphSize = 400;
/// A drawing blown up further than this is a gradient or a plain shape, which filtering enlarges just as well.
constexpr float MaxSpriteScale = 6.0f;

// In units of the font size.
constexpr float UnderlineDepth = 0.12f;
constexpr float UnderlineThickness = 0.07f;

/// The few scales at which things are rasterised. Filtering bridges the gaps, so a pop or a punch costs no new pixels.
float DetailFor(float scale) {
    // At a scale of 1.1 the picture made for 1 is simply enlarged; at 1.2 the next third is taken,
    // 4/3. Above 2 the steps are whole numbers, and from 4 on filtering does the rest.
    constexpr float toleratedOvershoot = 1.15f;
    if (scale < 0.5f) {
        return scale < 0.25f ? 0.25f : 0.5f;
    }
    if (scale <= toleratedOvershoot) {
        return 1.0f;
    }
    return scale <= 2.0f ? std::ceil(scale * 3.0f) / 3.0f : std::min(std::ceil(scale), 4.0f);
}

// True only without rotation, skew or mirroring: both axes must match `scale` along their own
// direction.
bool IsUniformScale(const Affine2& placement, float scale) {
    return glm::length(placement.xAxis - Vec2(scale, 0.0f)) + glm::length(placement.yAxis - Vec2(0.0f, scale)) < 1e-4f;
}

// Counterclockwise from `min`. Positions and texture coordinates are paired by index, so both must
// come from here.
std::array<Vec2, 4> Corners(const Box& box) {
    return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

/// Where a ray from the centre of the unit square, `turns` clockwise from straight up, leaves it.
Vec2 RimPoint(float turns) {
    const float angle = turns * 2.0f * std::numbers::pi_v<float>;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the point from the circle out to the square: an
    // eighth of a turn gives the corner (1, 1), a quarter gives (1, 0.5).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Brush::Brush(DrawList& list, Atlas& atlas, const Context& context)
    : list(list), atlas(atlas), context(context), pixelsPerUnit(context.canvasScale),
      snapsToPixels(IsUniformScale(context.toScreen, context.canvasScale)) {
    const float scale = std::max(glm::length(context.toScreen.xAxis), glm::length(context.toScreen.yAxis));
    // Only the scale beyond the canvas's own is rounded to a step. With a canvas scale of 2 and an
    // axis 2.4 long, the ratio 1.2 becomes 4/3, so about 2.67 pixels per unit.
    pixelsPerUnit *= DetailFor(scale / context.canvasScale);
}

Brush Brush::Within(const Affine2& placement) const {
    Context inner = context;
    inner.toScreen = context.toScreen * placement;
    Brush brush(list, atlas, inner);
    // The constructor would turn snapping on again for a placement that only moves things.
    brush.snapsToPixels = false;
    return brush;
}

void Brush::Fill(const Box& box, const Paint& paint) const {
    // Without a sheet the painter uses its flat program, so the texture coordinates don't matter.
    AddBox(box, {}, {.uv = {}, .pixels = {}, .isOpaque = true}, paint);
}

void Brush::DrawSprite(const Sprite& sprite, const Box& box, const Paint& paint, const Box& part) const {
    const Box shown = box.Part(part);
    // Tested before `Rasterize`, so that a sprite outside the clip costs no room in the atlas.
    if (shown.IsEmpty() || context.toScreen.Bounds(shown).Intersection(context.clip).IsEmpty()) {
        return;
    }
    // A picture pulled far along one axis is a strip with no detail along it.
    const Vec2 stretch = box.Size() / sprite.size;
    // A 100 by 100 sprite over an 800 by 100 box stretches by 8 and 1, and is rasterised for 2
    // rather than 8.
    const float scale = std::min(std::max(stretch.x, stretch.y), 2.0f * std::min(stretch.x, stretch.y));
    const AtlasRegion& region = Rasterize(sprite, scale);
    AddBox(shown, region.uv.Part(part), region, paint);
}

void Brush::DrawSliced(const Sprite& sprite, const Box& box, float borderScale, const Paint& paint) const {
    if (box.IsEmpty() || context.toScreen.Bounds(box).Intersection(context.clip).IsEmpty()) {
        return;
    }
    const Vec2 low(sprite.borders.x, sprite.borders.y);
    const Vec2 high(sprite.borders.z, sprite.borders.w);
    // Borders that don't fit are squeezed on that axis: 20 and 20 in a width of 30 get 0.75, so 15
    // each, and the middle column vanishes. The lower bound of 1 keeps a sprite without borders
    // from dividing by zero.
    const Vec2 scale = glm::min(Vec2(borderScale), box.Size() / glm::max(low + high, Vec2(1.0f)));
    const std::array<Vec2, 4> cuts{box.min, box.min + low * scale, box.max - high * scale, box.max};
    const std::array<Vec2, 4> parts{Vec2(0.0f), low / sprite.size, 1.0f - high / sprite.size, Vec2(1.0f)};

    // Sized by the borders, not the box, so that resizing a panel keeps using the same picture.
    const AtlasRegion& region = Rasterize(sprite, borderScale);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Box cell{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Box part{{parts[column].x, parts[row].y}, {parts[column + 1].x, parts[row + 1].y}};
            if (!cell.IsEmpty()) {
                AddBox(cell, region.uv.Part(part), region, paint);
            }
        }
    }
}

void Brush::DrawSector(const Sprite& sprite, const Box& box, float turns, const Paint& paint) const {
    const AtlasRegion& region = Rasterize(sprite, box.Width() / sprite.size.x);
    auto corner = [&, vertex = Prototype(paint)](Vec2 fraction) mutable {
        vertex.position = context.toScreen * box.PointAt(fraction);
        vertex.uv = region.uv.PointAt(fraction);
        return vertex;
    };
    // Clamped to the end of the sweep and given its sign, so points past the end fall together
    // there.
    const auto rim = [&](float at) { return corner(RimPoint(std::copysign(std::min(at, std::abs(turns)), turns))); };
    // One quad per quarter, fanned out from the centre. Its middle point, an eighth in, is the
    // square's corner, which keeps the outline exact. For 0.3 turns the second quad has rim points
    // 0.25, 0.3 and 0.3, so one of its triangles is empty. Sweeps beyond a full turn stop after
    // four quads.
    for (float start = 0.0f; start < std::min(std::abs(turns), 1.0f); start += 0.25f) {
        list.Add({corner(Vec2(0.5f)), rim(start), rim(start + 0.125f), rim(start + 0.25f)},
                 {region.sheet, context.clip});
    }
}

void Brush::DrawText(const TextLayout& text, const TextStyle& style, const Paint& paint) const {
    // Grown by one font size on each side, since outlines, shadows and underlines reach outside
    // the layout's bounds.
    if (context.toScreen.Bounds(text.Bounds().Shrunk(Insets(-text.FontSize()))).Intersection(context.clip).IsEmpty()) {
        return;
    }
    // Whole passes from back to front: the outline of one letter must not cover the face of its
    // neighbour. The shadow is the outlined text again, moved down, so text without an outline has
    // none.
    if (style.outline.a > 0.0f) {
        Paint outline{style.outline, false, paint.isGrey};
        outline.tint.a *= paint.tint.a;
        if (style.shadow > 0.0f) {
            DrawGlyphs(text, style.weight + style.outlineWidth, style.shadow, outline, false);
        }
        DrawGlyphs(text, style.weight + style.outlineWidth, 0.0f, outline, false);
    }
    DrawGlyphs(text, style.weight, 0.0f, paint, true);

    for (const TextLayout::Icon& icon : text.Icons()) {
        DrawSprite(*icon.sprite, icon.box, {{1.0f, 1.0f, 1.0f, paint.tint.a}, false, paint.isGrey});
    }
    for (const TextLayout::Link& link : text.Links()) {
        const float top = link.baseline - UnderlineDepth * text.FontSize();
        // At least one pixel at the rasterised scale, so that small text keeps its line.
        const float thickness = std::max(UnderlineThickness * text.FontSize(), 1.0f / pixelsPerUnit);
        Paint underline{style.linkColor};
        underline.tint.a *= paint.tint.a;
        Fill({{link.box.min.x, top - thickness}, {link.box.max.x, top}}, underline);
    }
}

void Brush::DrawGlyphs(const TextLayout& text, float growth, float drop, const Paint& paint, bool isFace) const {
    // Larger letters are rasterised at the limit and enlarged by `perPixel`: font size 300 at 2
    // pixels per unit wants 600, gets 400, and each glyph pixel then spans 0.75 units.
    const float pixelSize = std::min(text.FontSize() * pixelsPerUnit, static_cast<float>(MaxGlyphSize));
    const Affine2 perPixel =
        context.toScreen * Affine2{{text.FontSize() / pixelSize, 0.0f}, {0.0f, text.FontSize() / pixelSize}};
    // Letters are rounded from a common origin, so that they keep their distances while the text moves.
    const Vec2 origin = snapsToPixels ? glm::round(context.toScreen.origin) : context.toScreen.origin;
    // Rounded up to whole glyph pixels, so that even a slight shadow shows: 0.04 at 20 pixels is
    // 0.8, which becomes 1.
    const Vec2 dropped(0.0f, -std::ceil(drop * pixelSize));
    const CanvasVertex plain = Prototype(paint);

    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        const AtlasRegion& region = atlas.Find(GlyphShape::Of(glyph.character, pixelSize, growth * pixelSize));
        CanvasVertex vertex = plain;
        // A span's own colour replaces the tint on the face only; outline and shadow keep one
        // colour throughout.
        if (isFace && glyph.color) {
            Paint span{*glyph.color, paint.isAdditive, paint.isGrey};
            span.tint.a *= paint.tint.a;
            vertex = Prototype(span);
        }
        const Vec2 offset = context.toScreen.Direction(glyph.pen);
        const Vec2 pen = origin + (snapsToPixels ? glm::round(offset) : offset);
        const std::array<Vec2, 4> corners = Corners(region.pixels);
        const std::array<Vec2, 4> uvs = Corners(region.uv);
        DrawList::Quad quad{vertex, vertex, vertex, vertex};
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i].position = pen + perPixel.Direction(corners[i] + dropped);
            quad[i].uv = uvs[i];
        }
        list.Add(quad, {region.sheet, context.clip});
    }
}

const AtlasRegion& Brush::Rasterize(const Sprite& sprite, float spriteScale) const {
    const float longSide =
        std::max(sprite.size.x, sprite.size.y) * std::min(spriteScale, MaxSpriteScale) * pixelsPerUnit;
    // The sprite's scale is capped before the pixel density is applied: a sprite 64 long drawn at
    // 10 times its size is asked for at 6 times, 384 pixels at one pixel per unit.
    return atlas.Find(sprite, std::clamp(static_cast<int>(std::lround(longSide)), 2, MaxPictureSide));
}

CanvasVertex Brush::Prototype(const Paint& paint) const {
    const float alpha = std::clamp(paint.tint.a * context.alpha, 0.0f, 1.0f);
    // Premultiplied by alpha, with 0.5 added so that the cut to a byte rounds: full red at half
    // alpha gives 128.
    const auto toByte = [alpha](float channel) { return std::clamp(channel, 0.0f, 1.0f) * alpha * 255.0f + 0.5f; };
    // An additive paint keeps its colour but writes alpha 0, so premultiplied blending adds it
    // without dimming what lies behind. Position and texture coordinates are left to the caller.
    return {.color = {toByte(paint.tint.r), toByte(paint.tint.g), toByte(paint.tint.b),
                      toByte(paint.isAdditive ? 0.0f : 1.0f)},
            .greyness = paint.isGrey || context.isGrey ? 1.0f : 0.0f};
}

Vec2 Brush::ToScreen(Vec2 point) const {
    // Slightly more than a half, so that edges which float error puts just below one, such as
    // 10.4999, land on 11 together with 10.5.
    return snapsToPixels ? glm::floor(context.toScreen * point + 0.501f) : context.toScreen * point;
}

void Brush::AddBox(const Box& box, const Box& uv, const AtlasRegion& region, const Paint& paint) const {
    const CanvasVertex vertex = Prototype(paint);
    const std::array<Vec2, 4> corners = Corners(box);
    const std::array<Vec2, 4> uvs = Corners(uv);
    DrawList::Quad quad{vertex, vertex, vertex, vertex};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = ToScreen(corners[i]);
        quad[i].uv = uvs[i];
    }
    // Opaque only if the final alpha byte is full, so faded and additive paints still blend; the
    // painter turns blending off for opaque batches.
    list.Add(quad, {region.sheet, context.clip, region.isOpaque && vertex.color.a == 255});
}

}  // namespace Engine
