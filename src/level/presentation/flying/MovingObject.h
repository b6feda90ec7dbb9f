#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Factories.h"

namespace Engine {
class RectTransform;
class Tween;
}  // namespace Engine

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(MovingObjectType, Star, Coin, Heart, GameHelper);

/// One flight. Times are real seconds.
struct MovingObjectInput {
    Engine::Vec2 destination{0.0f};  // a point of the screen
    float duration = 0.0f;
    int rotations = 0;  // full turns
    float delay = 0.0f;
};

/// The icon of a reward, which flies to its counter whatever the time scale.
class MovingObject : public Engine::Component {
public:
    /// The kind of pool that it belongs in.
    MovingObjectType Type() const { return type; }
    Engine::RectTransform& RectTransform() const;

    /// Flies in an arc, in place of any flight that it was on.
    void MoveTo(const MovingObjectInput& input, std::function<void()> onComplete);
    /// The same in a straight line.
    void MoveTo(Engine::Vec2 point, float delay, float duration, int rotations, std::function<void()> onComplete);

    /// Stops where it is, without calling back. Switching the icon off, as its pool does, has the same effect.
    void Kill() { sequence.Stop(); }

private:
    void OnEnable() override;
    void Fly(const Engine::Tween& move, const MovingObjectInput& input, std::function<void()> onComplete);

    MovingObjectType type = MovingObjectType::Star;
    Engine::Ease ease = Engine::Ease::OutQuad;

    Engine::RunningRoutine sequence;

    ENGINE_FIELDS(MovingObject, (Engine::Component), type, ease);
};

class StarMovingObject : public MovingObject {
    ENGINE_FIELDS(StarMovingObject, (MovingObject));
};

/// The icons of one kind, bound under their `MovingObjectType`.
class MovingObjectPool : public Engine::Pool<MovingObject> {
public:
    using Pool::Pool;
};

/// The designer's entry for one kind of icon.
struct MovingPoolObject {
    MovingObjectType type = MovingObjectType::Star;
    Engine::Template prefab;
    int initialSize = 0;

    ENGINE_FIELDS(MovingPoolObject, (), type, prefab, initialSize);
};

}  // namespace Quarn::Pellando
