/*
 * Drives a booster's button by signals. A press only asks for the booster; the rest begins when a
 * BoosterActivatedSignal of the same type arrives. The level's signals cut a rest short and decide
 * whether the button can be pressed. The cooldown routine is the state that these paths share.
 */
#include "ui/views/BoosterActivatorView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/SignalBus.h"
#include "engine/motion/Tween.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "simulation/automerge/BoostersConfig.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(BoosterActivatorView);

void BoosterActivatorView::Awake() {
    if (const BoosterConfig* config = boostersConfig->TryGet(boosterType)) {
        cooldownInSeconds = config->cooldownInSeconds;
    } else {
        button->SetInteractable(false);
    }
}

void BoosterActivatorView::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<LevelSpawnBeginSignal>([this] { SetPlaying(false); }));
    KeepWhileEnabled(signalBus->Subscribe<PlayingStartSignal>([this] { SetPlaying(true); }));
    KeepWhileEnabled(signalBus->Subscribe<LevelSaveResultSignal>([this] { SetPlaying(false); }));
    KeepWhileEnabled(signalBus->Subscribe(this, &BoosterActivatorView::OnBoosterActivated));
}

void BoosterActivatorView::Activate() {
    // A press during the rest is dropped without a signal.
    if (!cooldown.IsRunning()) {
        signalBus->Fire(TryActivateBoosterSignal{boosterType});
    }
}

void BoosterActivatorView::OnBoosterActivated(const BoosterActivatedSignal& signal) {
    // The activation of another booster must not put this button to rest.
    if (signal.boosterType != boosterType) {
        return;
    }
    button->SetInteractable(false);
    const auto refill =
        Engine::Tweens::Progress(cooldownInSeconds, [this](float part) { recharge->SetFillAmount(part); });
    cooldown = Run(refill.Eased(Engine::Ease::Linear).OnComplete([this] {
        recharge->SetFillAmount(0);
        button->SetInteractable(true);
    }));
}

void BoosterActivatorView::SetPlaying(bool isPlaying) {
    // The rest is stopped before the reset; otherwise its next step would fill the image again,
    // and its end would enable the button even when the level is not being played.
    cooldown.Stop();
    recharge->SetFillAmount(0);
    button->SetInteractable(isPlaying);
}

}  // namespace Quarn::Pellando
