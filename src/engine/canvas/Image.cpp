/*
 * Draws a sprite, or a flat colour without one, into the rectangle less its margins. The path is
 * resolved to a shared sprite on assembly and at each change, and drawing then chooses between
 * flat, sliced, sector and plain forms. Partial filling is expressed as a box of fractions that
 * cuts either the area or the picture, except for turning fills, which become a signed sector.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/drawing/Sprite.h"
#include "engine/inject/Container.h"

namespace Engine {

ENGINE_COMPONENT(Image);

void Image::SetSprite(std::string path) {
    // It is given its sprite as soon as its template is read, before it is injected.
    picture = path.empty() ? nullptr : &GetObject().Scope().Resolve<SpriteCache>().Get(path);
    // Stored last, so that a failed lookup leaves both the old path and the old picture. The
    // parameter is a copy, which lets OnAssembled pass this very field.
    sprite = std::move(path);
}

void Image::SetNativeSize() {
    if (picture != nullptr) {
        // The margins are added because Area takes them off again: a picture 100 wide with margins
        // of 5 on each side needs 110.
        GetRectTransform().SetSize(picture->size + MarginSize());
    }
}

void Image::OnAssembled() {
    SetSprite(sprite);
    const RectTransform& rect = GetRectTransform();
    // Between separate anchors a zero size delta means filling the span, so only a rectangle
    // anchored to a point counts as having no size.
    if (rect.AnchorMin() == rect.AnchorMax() && rect.SizeDelta() == Vec2(0.0f)) {
        SetNativeSize();
    }
}

void Image::Draw(const Brush& brush) {
    const Box area = Area();
    if (area.IsEmpty() || GetColor().a <= 0.0f) {
        return;
    }
    if (picture == nullptr) {
        brush.Fill(area.Part(FilledPart()), GetPaint());
        return;
    }
    if (picture->IsSliced()) {
        DrawSliced(brush, area.Part(FilledPart()));
        return;
    }

    const Vec2 stretch = area.Size() / picture->size;
    // For a 200 by 100 picture in a 100 by 100 area the ratios are 0.5 and 1: Fit draws it 100 by
    // 50, Cover 200 by 100.
    const float scale = mode == ImageMode::Cover ? std::max(stretch.x, stretch.y) : std::min(stretch.x, stretch.y);
    const Box whole = mode == ImageMode::Stretch ? area : Box::Around(area.Center(), picture->size * scale);
    if (fill == FillDirection::Clockwise || fill == FillDirection::Anticlockwise) {
        brush.DrawSector(*picture, whole, fill == FillDirection::Clockwise ? fillAmount : -fillAmount, GetPaint());
    } else {
        // The area as fractions of the drawn picture, which trims what Cover pushes outside. In
        // the Cover example x runs from 0.25 to 0.75, and a half fill to the right leaves 0.25 to
        // 0.5. Under Fit the box reaches 1 or beyond, so it trims nothing.
        const Box inArea = Box::Around(Vec2(0.5f), area.Size() / whole.Size());
        brush.DrawSprite(*picture, whole, GetPaint(), FilledPart().Intersection(inArea));
    }
}

void Image::DrawSliced(const Brush& brush, const Box& area) const {
    // Borders are drawn at the picture's own size, but a picture that is sliced one way only, such as a pill, keeps
    // its round ends by scaling with the other.
    float scale = 1.0f;
    if (picture->borders.y + picture->borders.w == 0.0f) {
        // Measured on the whole Area, not on the filled part passed in, so the ends keep their
        // size while the fill changes.
        scale = Area().Height() / picture->size.y;
    } else if (picture->borders.x + picture->borders.z == 0.0f) {
        scale = Area().Width() / picture->size.x;
    }
    brush.DrawSliced(*picture, area, scale, GetPaint());
}

Box Image::FilledPart() const {
    switch (fill) {
        case FillDirection::Right: return {{0.0f, 0.0f}, {fillAmount, 1.0f}};
        case FillDirection::Left: return {{1.0f - fillAmount, 0.0f}, {1.0f, 1.0f}};
        case FillDirection::Up: return {{0.0f, 0.0f}, {1.0f, fillAmount}};
        case FillDirection::Down: return {{0.0f, 1.0f - fillAmount}, {1.0f, 1.0f}};
        default: return UnitBox;
    }
}

}  // namespace Engine
