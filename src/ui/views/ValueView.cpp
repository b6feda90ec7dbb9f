#include "ui/views/ValueView.h"

#include "engine/canvas/Text.h"
#include "ui/gui/animation/HitAnimator.h"

namespace Quarn::Pellando {

template <class Key>
void ValueView<Key>::OnEnable() {
    if (auto* counter = valueProvider->TryProvideValue(valueType)) {
        KeepWhileEnabled(counter->AddListener(this, &ValueView::OnPropertyChange));
        OnPropertyChange(0, counter->Value());
    }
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
