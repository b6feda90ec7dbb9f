/*
 * Takes a rewarded button from the tap to the outcome. If Show gets no ad, the timer's ticks keep
 * trying, and its start and end events switch the waiting state. Once an ad is accepted,
 * awaitedResult listens for the result, which frees the button again.
 */
#include "ui/views/ads/AdComponents.h"

#include "device/ads/units/AdUnits.h"
#include "engine/canvas/controls/Button.h"
#include "ui/views/TimerCounter.h"
#include "ui/windows/notices/Notices.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(InterstitialAdComponent);
ENGINE_COMPONENT(RewardedAdComponent);

void RewardedAdComponent::Awake() {
    if (targetButton) {
        Keep(targetButton->Clicked.Subscribe(this, &RewardedAdComponent::Show));
    }
    if (timerCounter) {
        timerCounter->SetActive(false);
        // StartCount raises this before it launches its routine, so SetWaiting activates the
        // counter just in time.
        Keep(timerCounter->OnStartCount.Subscribe([this] { SetWaiting(true); }));
        Keep(timerCounter->OnEndCount.Subscribe([this] { SetWaiting(false); }));
        Keep(timerCounter->OnTick.Subscribe(this, &RewardedAdComponent::OnTick));
        Keep(timerCounter->OnTimerExpired.Subscribe(
            [this] { windowShower->Show<NoAdsAvailableWindow>(Velto::GUI::WindowLayer::Foreground); }));
    }
}

void RewardedAdComponent::OnDisable() {
    awaitedResult.Reset();
    // StopCount raises OnEndCount, which also clears the shared isLoading; a wait of another
    // button is left alone.
    if (isCounting) {
        timerCounter->StopCount();
    }
    SetInteractable(true);
}

void RewardedAdComponent::OnDestroy() {
    isLoading = false;
}

void RewardedAdComponent::Show() {
    if (isLoading) {
        return;
    }
    if (TryShow()) {
        AwaitResult();
    } else if (timerCounter) {
        timerCounter->StartCount(WaitSeconds);
    }
}

void RewardedAdComponent::SetWaiting(bool on) {
    isLoading = isCounting = on;
    SetInteractable(!on);
    timerCounter->SetActive(on);
    (on ? onStartCount : onEndCount)();
}

void RewardedAdComponent::SetInteractable(bool on) {
    if (targetButton) {
        targetButton->SetInteractable(on);
    }
}

void RewardedAdComponent::OnTick() {
    if (TryShow()) {
        // Stopping comes first, since it makes the button interactable again. In the other order
        // the button could be tapped while its result is awaited.
        timerCounter->StopCount();
        AwaitResult();
    }
}

void RewardedAdComponent::AwaitResult() {
    SetInteractable(false);
    awaitedResult = rewardedAdUnit->OnRewardResult.Subscribe(this, &RewardedAdComponent::OnRewardResult);
}

void RewardedAdComponent::OnRewardResult(RewardAdResult result) {
    // Dropped before anyone is told, so that a listener calling Show again keeps its new
    // subscription.
    awaitedResult.Reset();
    SetInteractable(true);
    if (result.getReward) {
        onRewardReceived();
        OnRewardReceived.Invoke();
    } else {
        onRewardDeclined();
        OnRewardDeclined.Invoke();
    }
}

}  // namespace Quarn::Pellando
