/*
 * Plays a location item's states as skeleton animations. Build, Show, Exhibit and Reset set the
 * built flag at once and start PlayOnce, which runs one clip, freezes the skeleton and calls back;
 * for a built item the callback goes on to the idle loop. The flag therefore runs ahead of the
 * picture, and whoever needs the end of a build must use onFinish.
 */
#include "meta/locations/SkeletonGraphicUILocationItem.h"

#include "engine/canvas/SkeletonGraphic.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/particles/ParticleSystem.h"
#include "foundation/signals/LocationSignals.h"

#include <algorithm>

namespace Quarn::Pellando {

ENGINE_COMPONENT(SkeletonGraphicUILocationItem);
ENGINE_COMPONENT(SkeletonAnimationFreezer);

namespace {

constexpr auto AppearLabel = "appear";
constexpr auto ShowLabel = "show";
constexpr auto HideLabel = "hide";
constexpr auto IdleLabel = "idle";

constexpr float ShortestBuild = 1.0f;  // seconds
constexpr float ShortestWait = 0.5f;

}  // namespace

bool SkeletonGraphicUILocationItem::Available() const {
    // True for an item that requires nothing.
    return std::ranges::all_of(requiredItems, &ILocationItem::Built);
}

void SkeletonGraphicUILocationItem::Build(std::function<void()> onFinish) {
    // Set before the animation, so items that require this one become available as soon as the
    // build starts.
    built = true;
    signalBus->Fire(LocationItemBuildSignal{config->soundPath, config->soundTrigger});
    if (buildParticleSystem) {
        buildParticleSystem->Play();
    }
    playing = Run(PlayOnce(AppearLabel, [this, onFinish = std::move(onFinish)] {
        Idle();
        if (onFinish) {
            onFinish();
        }
    }));
}

void SkeletonGraphicUILocationItem::Show() {
    signalBus->Fire(LocationItemShowSignal{config->soundTrigger});
    Exhibit();
}

void SkeletonGraphicUILocationItem::Exhibit() {
    built = true;
    playing = Run(PlayOnce(ShowLabel, [this] { Idle(); }));
}

void SkeletonGraphicUILocationItem::Reset() {
    built = false;
    // PlayOnce calls its callback unchecked, so this must be an empty lambda and not an empty
    // std::function, which would throw.
    playing = Run(PlayOnce(HideLabel, [] {}));
}

void SkeletonGraphicUILocationItem::PlayVfx() {
    if (appearanceParticleSystem) {
        appearanceParticleSystem->Play();
    }
}

float SkeletonGraphicUILocationItem::BuildTime() const {
    const auto* appear = Graphic().FindAnimation(AppearLabel);
    // A clip of 0.3 seconds counts as 1 and one of 2.5 as 2.5. A missing clip counts as 0, since
    // PlayOnce does not wait for it either.
    return appear ? std::max(appear->duration, ShortestBuild) : 0.0f;
}

Engine::SkeletonGraphic& SkeletonGraphicUILocationItem::Graphic() const {
    return RequireComponent<Engine::SkeletonGraphic>();
}

void SkeletonGraphicUILocationItem::Idle() {
    // Without an idle animation the skeleton stays frozen in the pose it has reached.
    Graphic().SetFrozen(!Graphic().SetAnimation(IdleLabel, true));
}

// A missing animation ends at once: a build that never ended would leave the player without a menu.
Engine::Routine SkeletonGraphicUILocationItem::PlayOnce(std::string name, std::function<void()> onFinish) {
    // The name and the callback are taken by value because the routine outlives the call that
    // started it.
    if (Graphic().SetAnimation(name, false)) {
        Graphic().SetFrozen(false);
        // Even a clip of 0.2 seconds holds the callback back for half a second.
        co_await Engine::Seconds(std::max(Graphic().FindAnimation(name)->duration, ShortestWait));
        co_await Engine::NextFrame();
        Graphic().SetFrozen(true);
    }
    onFinish();
}

void SkeletonAnimationFreezer::Start() {
    if (!skeletonGraphic) {
        skeletonGraphic = RequireComponent<Engine::SkeletonGraphic>();  // its own, unless the template names another
    }
    // Freezes once only: if an item later plays a clip on the same skeleton, PlayOnce unfreezes
    // it.
    Launch(Engine::After(Engine::Seconds(delay), [this] { skeletonGraphic->SetFrozen(true); }));
}

}  // namespace Quarn::Pellando
