/*
 * Keeps the player's choice of preboosters and offers a pack of those that have run out. A toggle
 * flips its selection while its counter is above zero; otherwise it opens the shop, if a pack is
 * listed for its type. A purchase selects the type through whichever of the briefing and fail
 * windows is open then. PreboosterChoice works on a group of toggles and turns their selection
 * into signals.
 */
#include "ui/views/PreboosterUseToggler.h"

#include "engine/canvas/Image.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"
#include "ui/windows/briefing/BriefingWindow.h"
#include "ui/windows/levelshop/BuyGameHelpersWindow.h"
#include "ui/windows/results/LevelFailWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(PreboosterUseToggler);
ENGINE_COMPONENT(PreboosterChoice);

void PreboosterUseToggler::SetSelected(bool value) {
    selected = value;
    checkMarkIcon->SetActive(selected);
    countView->SetActive(!selected);
    background->SetSprite(selected ? enabledBackground : disabledBackground);
}

void PreboosterUseToggler::Toggle() {
    // A type without a counter is treated like a count of zero, so it leads to the shop as well.
    const auto* count = preboosterCountProvider->TryProvideValue(preboosterType);
    if (count && count->Value() > 0) {
        SetSelected(!selected);
    } else if (const ShopItemConfig* pack = gameHelpersShopConfig->TryGet(preboosterType)) {
        Offer(*pack);
    }
}

void PreboosterUseToggler::Offer(const ShopItemConfig& pack) {
    auto* shop = windowShower->Show<BuyGameHelpersWindow>(WindowLayer::Foreground);
    if (!shop) {
        return;
    }
    // By the time of a purchase this toggle is gone, and its window has been opened anew.
    shop->Init(preboosterType, pack, /*withPause=*/false, [&windows = *windowsContainer, bought = preboosterType] {
        if (auto* briefingWindow = windows.TryGetWindow<BriefingWindow>()) {
            briefingWindow->SelectPrebooster(bought);
        }
        if (auto* levelFailWindow = windows.TryGetWindow<LevelFailWindow>()) {
            levelFailWindow->SelectPrebooster(bought);
        }
    });
    // The windows are set aside only once the shop is known to be open; earlier, a failed Show
    // would have moved them away for nothing.
    windowShower->SetAside<BriefingWindow>(WindowLayer::Foreground);
    windowShower->SetAside<LevelFailWindow>(WindowLayer::Foreground);
}

void PreboosterChoice::Select(GameHelper prebooster) {
    // The loop does not stop at a match, so every toggle of that type is selected.
    for (const auto& toggler : preboosterUseTogglers) {
        if (toggler->PreboosterType() == prebooster) {
            toggler->Select();
        }
    }
}

std::function<void()> PreboosterChoice::Announcer() const {
    // The choice is copied as plain values, so the returned function does not need the toggles any
    // more, and a later change of the selection does not alter what it announces.
    std::vector<GameHelper> chosen;
    for (const auto& toggler : preboosterUseTogglers) {
        if (toggler->Selected()) {
            chosen.push_back(toggler->PreboosterType());
        }
    }
    // The signal bus is captured by reference and has to outlive the returned function.
    return [&bus = *signalBus, chosen] {
        for (const GameHelper prebooster : chosen) {
            bus.Fire(ChoosingPreboosterSignal{prebooster});
        }
    };
}

}  // namespace Quarn::Pellando
