/*
 * Delivers an amount as a few flying icons. The routine launches them one after another, each
 * carrying a share, and lowers the source as they leave; Land raises the target as each arrives.
 * The routine ends with the last launch, so landings go on after it and work on their own copies
 * of the input.
 */
#include "ui/windows/flying/FlyAnimators.h"

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"
#include "foundation/sound/SoundEventType.h"
#include "level/presentation/effects/ParticleContainer.h"
#include "level/presentation/effects/ParticleFactory.h"
#include "level/results/IValueDecrementor.h"
#include "meta/bank/GameHelpersIconsConfig.h"
#include "profile/counters/ValueInterfaces.h"
#include "ui/windows/flying/MovingObjectsWindow.h"
#include "velto/gui/windows/WindowShower.h"

#include <cmath>

namespace Quarn::Pellando {

namespace {

// Larger amounts are spread over this many icons; smaller ones get an icon per unit.
constexpr int MostIcons = 10;
constexpr int Rotations = 3;
constexpr float LaunchSeconds = 0.25f;
constexpr float SlowestToFastest = 3;

}  // namespace

// A duration of 1.25 gives 0.25 s for launches and flights of 0.33 to 1 s, so even the last and
// slowest icon lands in time. The duration must be longer than LaunchSeconds, or no time is left
// to fly.
void MovingObjectAnimatorInputData::FitInto(float duration) {
    spawnDuration = LaunchSeconds;
    maxFlyTimeDuration = duration - LaunchSeconds;
    minFlyTimeDuration = maxFlyTimeDuration / SlowestToFastest;
}

Engine::Routine MovingObjectAnimator::ShowAndCollectCoins(MovingObjectAnimatorInputData input,
                                                          std::function<void()> callback) {
    // For an amount of zero or less the loop is not entered, so neither division below meets a
    // zero.
    const int count = std::min(input.amount, MostIcons);
    int given = 0;
    for (int launched = 1; launched <= count; ++launched) {
        auto* window = windowShower->Show<MovingObjectsWindow>(Velto::GUI::WindowLayer::Effects);
        if (!window) {
            co_return;
        }
        // Rounding the running total, and not each share, makes the shares add up exactly. For 25
        // units in ten icons the totals run 2, 5, 8, 10 and so on up to 25, giving shares of 2, 3,
        // 3, 2.
        const int share = static_cast<int>(std::lrint(static_cast<double>(input.amount) * launched / count)) - given;
        given += share;

        MovingObject& icon = movingObjectPool->Spawn();
        SetupMovingObject(icon);
        icon.GetObject().SetParent(window->GetObject());
        icon.GetObject().SetPosition(input.startPosition);
        icon.GetObject().SetLocalScale(Engine::Vec3(1));
        const float duration = Engine::Random::Current().Range(input.minFlyTimeDuration, input.maxFlyTimeDuration);
        // Input and callback are copied because the coroutine's frame may be gone when the icon
        // lands.
        icon.MoveTo({input.endPosition, duration, Rotations}, Guard([this, &icon, share, input, callback] {
                        Land(icon, share, input);
                        if (callback) {
                            callback();
                        }
                    }));

        for (int unit = 0; input.valueDecrementor && unit < share; ++unit) {
            input.valueDecrementor->Decrement();
        }
        // There are never more icons than units, so the pauses together stay within spawnDuration:
        // 25 units in ten icons wait 0.01 s each, 0.1 s in all.
        co_await Engine::RealSeconds(input.spawnDuration / static_cast<float>(input.amount));
    }
}

void MovingObjectAnimator::Land(MovingObject& icon, int share, const MovingObjectAnimatorInputData& input) {
    // The splash goes under the icon's parent, so it is made before the icon returns to the pool.
    particleFactory->Create(ParticleType::TimerSplash).InitAndPlay(*icon.GetObject().Parent(), input.endPosition);
    soundPlayer->Play(SoundEventType::ui_coin_flyin);
    movingObjectPool->Despawn(icon);

    // An increaser takes the share in one call; an incrementor is called once per unit.
    if (input.valueIncreaser) {
        input.valueIncreaser->Add(share);
    } else if (input.valueIncrementor) {
        for (int unit = 0; unit < share; ++unit) {
            input.valueIncrementor->Increment();
        }
    }
    if (input.totalCountText) {
        // The label itself holds the running count, so it must start with a number: std::stoi
        // throws on other text.
        input.totalCountText->SetText(std::to_string(std::stoi(input.totalCountText->GetText()) + share));
    }
}

void GameHelperFlyAnimator::SetupMovingObject(MovingObject& movingObject) {
    // All helpers share one type of moving object, so the picture is set on each icon as it is
    // spawned.
    movingObject.RequireComponent<Engine::Image>().SetSprite(gameHelpersIconsConfig->GetSprite(gameHelperToAnimate));
}

}  // namespace Quarn::Pellando
