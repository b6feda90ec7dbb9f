/*
 * Plays a skeleton and paints its attachments one after another with the brush. `ReadJson` builds
 * the pose that `Update` advances and `Draw` reads, so it has to run before either of them.
 */
#include "engine/canvas/SkeletonGraphic.h"

#include "engine/canvas/drawing/Sprite.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/core/Clock.h"

namespace Engine {

ENGINE_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::ReadJson(const JsonReader& in) {
    ReadFields(in, *this);
    if (!skeleton) {
        in.Fail("it needs a skeleton");
    }
    // Both calls below go through the pose, so it has to exist before the skin and the animation
    // are set.
    pose.emplace(skeleton);
    if (!SetSkin(skin)) {
        in.Fail("the skeleton has no skin " + skin);
    }
    // An empty name is no failure: nothing is started then.
    if (!startingAnimation.empty() && !SetAnimation(startingAnimation, false)) {
        in.Fail("the skeleton has no animation " + startingAnimation);
    }
}

void SkeletonGraphic::Update() {
    if (!frozen && pose->Advance(unscaledTime ? UnscaledDeltaTime() : DeltaTime())) {
        Completed.Invoke();
    }
}

void SkeletonGraphic::Draw(const Brush& brush) {
    for (const auto& [attachment, placement, alpha] : pose->Pose()) {
        Paint paint = GetPaint();
        paint.tint = paint.tint * attachment->color * Color{}.WithAlpha(alpha);
        // Text wins if an attachment has both; one with neither is passed over.
        if (!attachment->text.empty()) {
            const TextStyle style{.fontSize = attachment->fontSize, .outline = attachment->outline};
            brush.Within(placement).DrawText(TextLayout(attachment->text, style, Box{}, *sprites), style, paint);
        } else if (!attachment->image.empty()) {
            const Sprite& sprite = sprites->Get(attachment->image);
            // Without a size of its own the attachment takes that of the sprite.
            brush.Within(placement).DrawSprite(sprite, Box::Around(Vec2(0.0f), attachment->size.value_or(sprite.size)),
                                               paint);
        }
    }
}

}  // namespace Engine
