/*
 * Carries the two offers of extra time from showing to their end. Time bought or rewarded restarts
 * the timer and resumes the game; giving up resumes the game and ends the level. Both paths finish
 * in Leave, which announces the closing. Declining TimePurchaseWindow with a streak leads to
 * StreakVictoryLoseWindow instead, with the pause kept in between.
 */
#include "ui/windows/levelshop/TimePurchaseWindow.h"

#include "engine/canvas/Text.h"
#include "engine/inject/SignalBus.h"
#include "foundation/economy/InAppItemId.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "level/results/LevelEnd.h"
#include "level/timer/TimePurchaseConfig.h"
#include "level/timer/Timer.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/local/AdsLocalData.h"
#include "profile/progress/LevelProgressData.h"
#include "ui/windows/shop/BankWindow.h"
#include "velto/gui/windows/FadeWindowAnimator.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(TimePurchaseWindow);
ENGINE_COMPONENT(StreakVictoryLoseWindow);

void ExtraTimeWindow::Show() {
    WindowBase::Show();
    price->SetText(std::to_string(timePurchaseConfig->timePrice));
    // An extra time of 30 reads "+30s".
    extraTimeCount->SetText(fmt::format("+{0}s", timePurchaseConfig->extraTimeCount));
}

void ExtraTimeWindow::BuyExtraTime() {
    if (!TryPay({CurrencyType::Soft, timePurchaseConfig->timePrice}, InAppItemId::TIME, source)) {
        // The bank opens over this window, which stays, so there is nothing to reopen as in the
        // other purchase windows.
        ShowBank();
        return;
    }
    // TryPay has only changed the currency in the profile data; it is committed before the time is
    // granted.
    userProfileDataSaver->CommitChanges(*currencyProgressData);
    AddExtraTime(timePurchaseConfig->timePrice);
}

void ExtraTimeWindow::RewardExtraTime() {
    adsLocalData->OnUserGetReward(AdPlacement::LevelExtensionTime);
    // A price of 0 marks in the signal that the time wasn't paid for.
    AddExtraTime(0);
}

void ExtraTimeWindow::AddExtraTime(int priceAmount) {
    // Sets the remaining time and doesn't add to it: with 30 configured the timer starts again
    // from 30.
    timer->SetRemainingTimeInSeconds(timePurchaseConfig->extraTimeCount);
    timer->Launch();
    signalBus->Fire(AddExtraTimeSignal{.amount = timePurchaseConfig->extraTimeCount, .price = priceAmount});
    pauseHandler->Resume();
    Leave();
}

void ExtraTimeWindow::GiveUp() {
    pauseHandler->Resume();
    levelEnd->GiveUp();
    Leave();
}

void ExtraTimeWindow::Leave() {
    // Fired while the window is still whole, as listeners look at its type: the HUD brings the
    // combo counter back on it.
    signalBus->Fire(WindowClosedSignal{*this});
    Close();
}

void TimePurchaseWindow::CancelPurchase() {
    // With a streak of 0 there is nothing more to warn of and the level is given up at once; from
    // 1 on, the last offer comes first.
    if (levelProgressData->victoryStreak == 0) {
        GiveUp();
        return;
    }
    // Announced by hand, so that the HUD keeps the combo counter hidden beside the second offer.
    signalBus->Fire(
        WindowOpenedSignal{windowShower->Show<StreakVictoryLoseWindow>(Velto::GUI::WindowLayer::Foreground)});
    // Close and not Leave: the game must stay paused, and no WindowClosedSignal is fired from here
    // while the next offer is up.
    Close();
}

// Differs from the inherited ShowBank, which BuyExtraTime uses, in the extra setting on the bank;
// that is skipped if no bank opens.
void TimePurchaseWindow::ShowBankWindow() {
    if (BankWindow* bank = OpenBank()) {
        bank->IgnoreServiceConnectionInfo();
    }
}

std::shared_ptr<Velto::GUI::IWindowAnimator> TimePurchaseWindow::GetWindowAnimator() {
    // Gives a pop animation to this window alone; StreakVictoryLoseWindow keeps the inherited
    // animator.
    return std::make_shared<Velto::GUI::PopWindowAnimator>(*scheduler, AnimatedRectTransform(), *userInterfaceConfig,
                                                           GetCanvasGroup());
}

}  // namespace Quarn::Pellando
