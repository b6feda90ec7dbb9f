/*
 * Shows what the player owns less what is still on its way. The counter and its lag both report to
 * Show, which remembers the last pair and so knows whether the visible number rose.
 */
#include "ui/views/ValueView.h"

#include "engine/canvas/Text.h"
#include "velto/gui/animation/HitAnimator.h"

namespace Quarn::Pellando {

template <class Key>
void ValueView<Key>::OnEnable() {
    auto* counter = valueProvider->TryProvideValue(valueType);
    if (!counter) {
        return;
    }
    KeepWhileEnabled(counter->AddListener([this](int, int to) { Show(to, lag); }));
    auto* trail = counterLag->Of(valueType);
    if (trail) {
        KeepWhileEnabled(trail->AddListener([this](int, int to) { Show(owned, to); }));
    }
    // Counting from 0 makes a positive number play the hit on enabling too.
    owned = lag = 0;
    Show(counter->Value(), trail ? trail->Value() : 0);
}

template <class Key>
void ValueView<Key>::Show(int newOwned, int newLag) {
    // Owned 100 with a lag of 20 shows 80; when the lag drops to 0, this goes from 80 to 100. A
    // lag above the stock shows 0.
    const int from = std::max(0, owned - lag);
    owned = newOwned;
    lag = newLag;
    OnPropertyChange(from, std::max(0, owned - lag));
}

template <class Key>
void ValueView<Key>::OnPropertyChange(int from, int to) {
    currencyValueText->SetText(std::to_string(to));
    if (hitAnimator && to > from) {
        hitAnimator->Animate();
    }
}

void GameHelperValueView::OnPropertyChange(int from, int to) {
    ValueView::OnPropertyChange(from, to);
    currencyValueText->SetActive(to != 0);
    plusIcon->SetActive(to == 0);
}

template class ValueView<CurrencyType>;
template class ValueView<ResourceType>;
template class ValueView<GameHelper>;

ENGINE_COMPONENT(CurrencyValueView);
ENGINE_COMPONENT(ResourceValueView);
ENGINE_COMPONENT(GameHelperValueView);

}  // namespace Quarn::Pellando
