/*
 * Builds the shop shelf and keeps it in step with offer changes. UpdateOffers() throws the shelf
 * away and fills it anew, from a short bank until ShowMoreOffers() asks for the full one. If the
 * profile service is unavailable in Initialize(), the window refuses input, shows a notice once
 * opened and closes when the notice goes, unless IgnoreServiceConnectionInfo() lifts the refusal
 * in time.
 */
#include "ui/windows/shop/BankWindow.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/inject/SignalBus.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "foundation/signals/EconomySignals.h"
#include "meta/bank/BankEntries.h"
#include "meta/bank/BankLocalData.h"
#include "meta/bank/MoreOffersButton.h"
#include "meta/economy/EconomyFiles.h"
#include "profile/local/AnalyticsLocalData.h"
#include "profile/progress/PurchaseProgressData.h"
#include "ui/windows/levelshop/GainLivesWindow.h"
#include "ui/windows/notices/Notices.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowState;

ENGINE_COMPONENT(BankWindow);

void BankWindow::Initialize() {
    WindowBase::Initialize();
    if (!serviceConnectionInfo->GetAvailability(ServiceType::Profile)) {
        GetCanvasGroup().SetInteractable(false);
        // Waits for Opened, since the removal of the notice closes this window only in that state.
        refusal = StateChanged.Subscribe([this](WindowState state) {
            if (state == WindowState::Opened) {
                ShowNoConnectionNotice();
            }
        });
    }
}

void BankWindow::ShowNoConnectionNotice() {
    windowShower->Show<NoInternetConnectionWindow>(Velto::GUI::WindowLayer::Foreground);
    Keep(windowsContainer->OnWindowRemove.Subscribe([this](WindowBase& removed) {
        // The removal of other windows arrives here too, so the type is tested; the state test
        // keeps a window that is no longer open from being closed again.
        if (dynamic_cast<NoInternetConnectionWindow*>(&removed) && CurrentState() == WindowState::Opened) {
            Close();
        }
    }));
}

void BankWindow::IgnoreServiceConnectionInfo() {
    // Does nothing when no refusal was set up. To forestall the notice, the call must come before
    // the window reaches Opened.
    if (refusal) {
        refusal.Reset();
        GetCanvasGroup().SetInteractable(true);
    }
}

void BankWindow::ShowGainLivesWindowOnClose() {
    Keep(OnClose.Subscribe([this] { windowShower->Show<GainLivesWindow>(Velto::GUI::WindowLayer::Foreground); }));
}

void BankWindow::Show() {
    WindowBase::Show();
    analyticsLocalData->SetFirstBankOpen();
}

void BankWindow::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<OfferDataChangeSignal>(this, &BankWindow::UpdateOffers));
    KeepWhileEnabled(
        signalBus->Subscribe<PurchasedBundlesAppliedSignal>([this](const PurchasedBundlesAppliedSignal& purchase) {
            if (!purchase.byOffer) {
                rewardsAnimator = rewardsAnimatorFactory->Create();
                rewardsAnimator->SetupAnimation();
            }
        }));
}

void BankWindow::ShowMoreOffers() {
    // Set first, because UpdateOffers() reads it to choose the bank; later offer changes then
    // rebuild the full shelf too.
    isFullOpen = true;
    UpdateOffers();
    shelf->ScrollTo(0);
}

void BankWindow::UpdateOffers() {
    Engine::Object& content = shelf->Content().GetObject();
    DiscardChildren(content);

    // Purchases are granted from the full bank's file; without it, no shelf may take the player's money.
    const JsonBankData& full = economyFiles->Bank();
    const bool canGrant = !full.packs.empty() || !full.items.empty();
    // With an empty full bank this is false, so the short file is not read: packs and items come
    // from the empty bank, and the ad item is still added.
    const bool isShort = canGrant && !isFullOpen;

    const JsonBankData& bank = isShort ? economyFiles->Bank(EconomyFiles::BankMiniPath) : full;
    const auto bankLocalData = content.Scope().Create<BankLocalData>(bank, content);
    bankLocalData->CreatePacks();
    if (canGrant && !purchaseProgressData->NoAds()) {
        bankNoAdsItemFactory->Create(&content);
    }
    bankAdItemFactory->Create(&content);
    bankLocalData->CreateItems();
    if (isShort) {
        moreOffersButton.Instantiate<MoreOffersButton>(content).SetupButton([this] { ShowMoreOffers(); });
    }
}

}  // namespace Quarn::Pellando
