/*
 * Flies an icon to a point while it spins, and calls back on arrival. Both MoveTo overloads only
 * build the movement, one along a bent path and one straight, and hand it to Fly. Fly replaces any
 * running flight with a sequence that waits, then moves and turns the icon together, regardless of
 * the time scale.
 */
#include "level/presentation/flying/MovingObject.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/motion/Path.h"
#include "engine/motion/Tween.h"

namespace Quarn::Pellando {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float LargestBend = 50.0f;  // pixels by which the middle of an arc may leave the straight line
constexpr int PointsPerSegment = 10;
constexpr float FullTurn = 360.0f;

}  // namespace

ENGINE_COMPONENT(MovingObject);
ENGINE_COMPONENT(StarMovingObject);

Engine::RectTransform& MovingObject::RectTransform() const {
    return Engine::RectTransform::Of(GetObject());
}

void MovingObject::OnEnable() {
    // Its last flight may have been cut short in the middle of a turn.
    GetObject().SetLocalRotation(Engine::NoRotation);
}

void MovingObject::MoveTo(const MovingObjectInput& input, std::function<void()> onComplete) {
    // Read at the call, not after the delay: an icon moved during the wait jumps back here when
    // the arc begins.
    const Engine::Vec3 start = GetObject().Position();
    const Engine::Vec3 end(input.destination, 0.0f);
    const Engine::Vec3 bend(Engine::Random::Current().InsideUnitCircle() * LargestBend, 0.0f);
    // From (0, 0) to (200, 100) with a bend of (30, -10), the middle point is (130, 40).
    const Engine::Path arc({start, (start + end) / 2.0f + bend, end}, PointsPerSegment);
    // The path is captured by value, since the tween runs on after this method has returned.
    Fly(Tweens::Progress(input.duration, [this, arc](float progress) { GetObject().SetPosition(arc.At(progress)); }),
        input, std::move(onComplete));
}

void MovingObject::MoveTo(Engine::Vec2 point, float delay, float duration, int rotations,
                          std::function<void()> onComplete) {
    // The record's order differs from the parameters': delay is its last field, after duration and
    // rotations.
    Fly(Tweens::Move(GetObject(), {point, 0.0f}, duration), {point, duration, rotations, delay}, std::move(onComplete));
}

void MovingObject::Fly(const Engine::Tween& move, const MovingObjectInput& input, std::function<void()> onComplete) {
    // The direction of the spin is random: 3 rotations become 1080 or -1080 degrees about z.
    const int direction = Engine::Random::Current().Range(0, 2) == 0 ? -1 : 1;
    const Engine::Vec3 turns(0.0f, 0.0f, FullTurn * static_cast<float>(direction * input.rotations));
    // Stops the old flight first, so that two sequences do not move the icon at once; the old
    // callback is not run.
    Kill();
    sequence = Run(Tweens::Sequence()
                       .AppendInterval(input.delay)
                       .Append(move.Eased(ease))
                       .Join(Tweens::RotateBy(GetObject(), turns, input.duration).Eased(ease))
                       .Unscaled()
                       .OnComplete(std::move(onComplete)));
}

}  // namespace Quarn::Pellando
