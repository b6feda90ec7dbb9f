#pragma once

#include "engine/core/Routine.h"
#include "engine/inject/Factory.h"
#include "engine/inject/Injected.h"
#include "foundation/economy/GameHelper.h"
#include "level/presentation/flying/MovingObject.h"

namespace Engine {
class Text;
}

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class ExtendedSoundPlayer;
class GameHelpersIconsConfig;
class IValueDecrementor;
class IValueIncreaser;
class IValueIncrementor;
class ParticleFactory;

/// One delivery. Times are real seconds and positions points of the screen; the pointers may be null.
struct MovingObjectAnimatorInputData {
    int amount = 0;
    float spawnDuration = 0;
    Engine::Vec3 startPosition{0};
    Engine::Vec3 endPosition{0};
    float minFlyTimeDuration = 0;
    float maxFlyTimeDuration = 0;
    Engine::Handle<Engine::Text> totalCountText = {};  // a whole number, counted up as icons land
    IValueIncrementor* valueIncrementor = nullptr;     // only used without an increaser
    IValueIncreaser* valueIncreaser = nullptr;
    IValueDecrementor* valueDecrementor = nullptr;  // the source, counted down as icons leave

    /// Paces the launches and flights so that all is over within `duration`.
    void FitInto(float duration);
};

/// Flies a handful of icons to a counter, each with its share of an amount.
class MovingObjectAnimator : public Engine::Tracked {
public:
    virtual ~MovingObjectAnimator() = default;

    /// Ends with the last launch. The callback runs for each icon that lands; whoever destroys the animator before
    /// then clears the icons away. Opens the `MovingObjectsWindow` if need be.
    Engine::Routine ShowAndCollectCoins(MovingObjectAnimatorInputData input, std::function<void()> callback = {});

protected:
    explicit MovingObjectAnimator(MovingObjectType type) : movingObjectPool(type) {}

    virtual void SetupMovingObject(MovingObject&) {}

private:
    void Land(MovingObject& icon, int share, const MovingObjectAnimatorInputData& input);

    Engine::Injected<MovingObjectPool> movingObjectPool;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<ParticleFactory> particleFactory;
    Engine::Injected<ExtendedSoundPlayer> soundPlayer{"Multiple"};
};

/// The animator for one kind of icon that needs no setting up.
template <MovingObjectType Type>
class FlyAnimator : public MovingObjectAnimator {
public:
    FlyAnimator() : MovingObjectAnimator(Type) {}
};

using CoinFlyAnimator = FlyAnimator<MovingObjectType::Coin>;
using StarFlyAnimator = FlyAnimator<MovingObjectType::Star>;
using HeartFlyAnimator = FlyAnimator<MovingObjectType::Heart>;

/// Flies the icons of one helper.
class GameHelperFlyAnimator : public MovingObjectAnimator {
public:
    using Factory = Engine::Factory<GameHelperFlyAnimator, GameHelper>;

    explicit GameHelperFlyAnimator(GameHelper helper)
        : MovingObjectAnimator(MovingObjectType::GameHelper), gameHelperToAnimate(helper) {}

private:
    void SetupMovingObject(MovingObject& movingObject) override;

    Engine::Injected<GameHelpersIconsConfig> gameHelpersIconsConfig;
    GameHelper gameHelperToAnimate;
};

}  // namespace Quarn::Pellando
