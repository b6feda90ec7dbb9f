/*
 * Plays tweens through one function, Seek(), which puts a node at any time counted from its start.
 * Play() calls it with the time summed over the frames, a timeline calls it on its parts with its
 * own time less their start, and Complete() calls it with the end. The setters change the shared
 * node and return another handle to it. The functions in Tweens supply what a node calls when it
 * begins, and that reads the starting value and answers how to apply a progress.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Clock.h"
#include "engine/scene/Object.h"

#include <limits>

namespace Engine {

struct Tween::Node {
    struct Part {
        float start;
        std::shared_ptr<Node> node;
    };

    // Holds the node by value, so the tween lives on when the handles to it are gone.
    static Routine Play(std::shared_ptr<Node> node) {
        for (double time = 0; !node->completed;) {
            co_await NextFrame();
            time += node->unscaled ? UnscaledDeltaTime() : DeltaTime();
            // Complete() may have ended the tween while this waited for the frame.
            if (!node->completed) {
                node->Seek(time + Tolerance < node->Total() ? time : node->Total());
            }
        }
    }

    double Total() const {
        // The delay counts once, not for each loop: a delay of 0.5 and three loops of 2 make 6.5.
        return loops == Forever ? std::numeric_limits<double>::infinity() : delay + double{length} * loops;
    }

    /// Shows the tween as it is that long after its start, or as it began if the time is negative.
    void Seek(double time) {
        const bool ends = time + Tolerance >= Total();
        time -= delay;
        // A finished tween is not finished twice, which would repeat its callback, and one still
        // in its delay does not begin. One that had begun passes even with a negative time, so
        // that it goes back to its start.
        if ((ends && completed) || (time < 0 && !ends && !begun)) {
            return;
        }
        // What begin() answered is kept, so when a timeline loops, its parts start from the values
        // read the first time.
        if (!std::exchange(begun, time >= 0 || ends) && begin && !apply) {
            apply = begin();
        }
        // Set before the callback runs. Going back clears it, so a callback in a looped timeline
        // runs again in the next loop.
        completed = ends;

        time = std::max(time, 0.0);
        // At the end the division would give one loop too many: three loops of 2 end at 6, and 6 /
        // 2 is 3, while the last index is 2. A length of 0 must not be divided by at all.
        const int loop = ends || length <= 0 ? std::max(loops - 1, 0) : static_cast<int>(time / length);
        // Entering a later loop first shows the end of the one before, so that its parts arrive
        // and run their callbacks. Unless the loops swing back and forth, a negative time then
        // returns each begun part to its start.
        if (std::exchange(shownLoop, loop) < loop) {
            Show(loop - 1, 1);
            if (loopType != LoopType::Yoyo) {
                ShowParts(-1);
            }
        }
        Show(loop, ends || length <= 0 ? 1 : static_cast<float>(time / length - loop));
        if (ends && onComplete) {
            onComplete();
        }
    }

    void Show(int loop, float progress) {
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        const float eased = Evaluate(ease, backwards ? 1 - progress : progress);
        if (apply) {
            // In the third loop, index 2, an eased 0.5 becomes 2.5, so a move from 0 to 10 stands
            // at 25.
            apply(loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased);
        } else {
            // An ease such as InBack dips below 0, which the parts would take as not having begun.
            ShowParts(std::max(eased, 0.0f) * length);
        }
    }

    /// Going back, the later parts are undone first.
    void ShowParts(double time) {
        const bool forwards = time >= std::exchange(shownTime, time);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // A copy, since a callback run by Seek() may add to this timeline and move its parts
            // in memory.
            const Part part = parts[forwards ? i : parts.size() - 1 - i];
            part.node->Seek(time - part.start);
        }
    }

    // Sums of float times fall a hair short of the round figure they stand for.
    static constexpr double Tolerance = 1e-5;

    float length = 0;  // of one loop
    Begin begin;
    std::vector<Part> parts;
    float lastAppendedAt = 0;
    Ease ease = Ease::Linear;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;

    // From here on the state of play. `apply` stays empty in a timeline, which shows its parts
    // instead.
    std::function<void(float)> apply;
    double shownTime = 0;
    int shownLoop = 0;
    bool begun = false;
    bool completed = false;
};

Tween::Tween() : node(std::make_shared<Node>()) {}

Tween::Tween(float duration, Begin begin) : Tween() {
    node->length = std::max(duration, 0.0f);
    node->begin = std::move(begin);
    node->ease = Ease::OutQuad;
}

Tween Tween::Eased(Ease ease) const {
    node->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    node->delay = seconds;
    return *this;
}

Tween Tween::Looped(int count, LoopType type) const {
    node->loops = count < 0 ? Forever : std::max(count, 1);
    node->loopType = type;
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    node->unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    node->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(Tween part) const {
    // Noted before Insert() extends the length. After parts of 1 and 2 seconds it is 1, and a
    // Join() starts there too.
    node->lastAppendedAt = node->length;
    return Join(std::move(part));
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Tween().Delayed(seconds));
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // The part has no length, so it ends, and calls back, as soon as the timeline reaches its
    // start.
    return Append(Tween().OnComplete(std::move(callback)));
}

Tween Tween::Join(Tween part) const {
    return Insert(node->lastAppendedAt, std::move(part));
}

Tween Tween::Insert(float atSeconds, Tween part) const {
    if (part.node->loops == Forever) {
        throw std::logic_error("An endless tween cannot be part of a timeline");
    }
    // The duration is read now, so a part needs its delay and loops set before it is added.
    node->length = std::max(node->length, atSeconds + part.Duration());
    // Among equal starts the newcomer goes last, so going forwards it is applied after the others.
    const auto place = std::ranges::upper_bound(node->parts, atSeconds, {}, &Node::Part::start);
    node->parts.insert(place, {atSeconds, std::move(part.node)});
    return *this;
}

float Tween::Duration() const {
    return static_cast<float>(node->Total());
}

void Tween::Complete() const {
    // Keeps the node alive should a callback drop the last handle. An endless tween has no end to
    // seek, so only its flag is set, which stops Play().
    if (const auto held = node; held->loops == Forever) {
        held->completed = true;
    } else {
        held->Seek(held->Total());
    }
}

Tween::operator Routine() const {
    return Node::Play(node);
}

namespace Tweens {
namespace {

/// `begin(object)` answers what applies a progress to it.
template <class Start>
Tween OfObject(Object& object, float duration, Start begin) {
    return {duration, [target = Handle(&object), begin]() -> std::function<void(float)> {
                // The object may have gone between making the tween and its beginning.
                if (!target) {
                    return [](float) {};
                }
                return target->Guard(begin(*target));
            }};
}

}  // namespace

Tween Progress(float duration, std::function<void(float)> apply) {
    return {duration, [apply = std::move(apply)] { return apply; }};
}

Tween Move(Object& object, Vec3 worldTarget, float duration) {
    return Property(object, &Object::Position, &Object::SetPosition, worldTarget, duration);
}

Tween LocalMove(Object& object, Vec3 target, float duration) {
    return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, target, duration);
}

Tween Scale(Object& object, Vec3 target, float duration) {
    return Property(object, &Object::LocalScale, &Object::SetLocalScale, target, duration);
}

Tween RotateBy(Object& object, Vec3 degrees, float duration) {
    return OfObject(object, duration, [degrees](Object& turned) {
        return [&turned, degrees, from = turned.LocalRotation()](float t) {
            // Worked out from the start each time, so no error adds up. The degrees are scaled
            // before they become a rotation, or 720 would turn nothing.
            turned.SetLocalRotation(from * FromEuler(degrees * t));
        };
    });
}

Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const auto turningPoint = [=](int index) {
        // Five swings at elasticity 1 turn at 0, 1, -0.8, 0.6, -0.4 and 0, so the scale starts and
        // ends at rest.
        const float strength =
            index == 0 || index >= swings ? 0 : 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? strength : -strength * elasticity;
    };
    return OfObject(object, duration, [=](Object& punched) {
        return [=, &punched, rest = punched.LocalScale()](float t) {
            const float phase = t * static_cast<float>(swings);
            const int swing = static_cast<int>(phase);
            const float within = Evaluate(Ease::InOutSine, phase - static_cast<float>(swing));
            punched.SetLocalScale(rest + punch * Lerp(turningPoint(swing), turningPoint(swing + 1), within));
        };
    });
}

Tween LocalJump(Object& object, Vec3 target, float power, int count, float duration) {
    return OfObject(object, duration,
                    [=](Object& jumper) {
                        return [=, &jumper, from = jumper.LocalPosition()](float t) {
                            // The parabola 4a(1 - a) peaks at 1 halfway through each arc and is 0
                            // at both ends, so the last jump lands on the target.
                            const float arc = glm::fract(t * static_cast<float>(count));
                            jumper.SetLocalPosition(Lerp(from, target, t) + Vec3(0, power * 4 * arc * (1 - arc), 0));
                        };
                    })
        .Eased(Ease::Linear);
}

}  // namespace Tweens
}  // namespace Engine
