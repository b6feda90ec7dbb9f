#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/motion/Ease.h"

namespace Engine {

class Object;

enum class LoopType {
    Restart,
    Yoyo,         // every second loop runs backwards
    Incremental,  // each loop goes on from where the last one ended; a sequence restarts instead
};
ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental);

/// A change over time, or a timeline of them. Copies refer to the same tween, which plays once.
///
/// It plays as a routine, so it has a routine's lifetime, and stopping it skips its callbacks:
///
///     pop = Run(Tweens::Scale(icon, Vec3(1.2f), 0.3f).Eased(Ease::OutBack).Unscaled().OnComplete(done));
///     co_await Tweens::Sequence().Append(rise).Join(spin).AppendInterval(0.2f).Append(fall);
class Tween {
public:
    static constexpr int Forever = -1;

    /// Called when the tween begins; answers what applies an eased progress.
    using Begin = std::function<std::function<void(float)>()>;

    /// An empty timeline.
    Tween();
    Tween(float duration, Begin begin);

    /// `OutQuad` for a single change unless set, `Linear` for a timeline.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween Looped(int count, LoopType type = LoopType::Restart) const;

    /// Runs on while the time scale is 0. A timeline decides for everything in it.
    Tween Unscaled(bool unscaled = true) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Adds to the end of a timeline.
    Tween Append(Tween part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    /// Starts together with the part that was appended last.
    Tween Join(Tween part) const;
    Tween Insert(float atSeconds, Tween part) const;

    /// With its delay and loops.
    float Duration() const;

    /// Jumps to the end and runs the callbacks on the way. An endless tween just stops.
    void Complete() const;

    operator Routine() const;
    Routine operator co_await() const { return *this; }

private:
    struct Node;

    std::shared_ptr<Node> node;
};

/// Each of these reads its starting value when it begins. One whose object is gone changes nothing.
namespace Tweens {

inline Tween Sequence() {
    return {};
}

/// Hands `apply` the eased progress from 0 to 1.
Tween Progress(float duration, std::function<void(float)> apply);

/// From what `get()` answers to `target`, through `set(value)`: numbers, vectors and colours.
template <class T, class Get, class Set>
Tween To(Get get, Set set, T target, float duration) {
    return {duration, [get, set, target] {
                return [set = set, target, from = T(get())](float t) mutable { set(LerpUnclamped(from, target, t)); };
            }};
}

/// The same through a getter and a setter of an object or a component:
/// `Tweens::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.3f)`.
template <class Owner, class Get, class Set, class T>
Tween Property(Owner& owner, Get get, Set set, T target, float duration) {
    return To(
        [&owner, get, target, life = owner.Life()] { return life.expired() ? target : T(std::invoke(get, owner)); },
        owner.Guard([&owner, set](const T& value) { std::invoke(set, owner, value); }), target, duration);
}

Tween Move(Object& object, Vec3 worldTarget, float duration);
Tween LocalMove(Object& object, Vec3 target, float duration);
Tween Scale(Object& object, Vec3 target, float duration);

/// Turns by the given degrees about its own axes, which may be more than a full turn.
Tween RotateBy(Object& object, Vec3 degrees, float duration);

/// Kicks the scale by `punch` and lets it swing back to rest, with about `vibrato` swings a second.
/// `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Moves to a local position in `count` arcs that are `power` high.
Tween LocalJump(Object& object, Vec3 target, float power, int count, float duration);

}  // namespace Tweens
}  // namespace Engine
