/*
 * Mirrors the life counter into an observable flag: while the component is enabled, a change of
 * the counter is compared with the configured cap. If the provider or the counter is absent on
 * enabling, nothing is subscribed and the flag stays as it was.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/economy/ResourceType.h"
#include "profile/counters/IValueProvider.h"
#include "profile/lives/RecoverInterfaces.h"

namespace Quarn::Pellando {

/// Tells whether the lives are full. Ask for it only after the profile is loaded.
class LifeMaxValueChecker : public Engine::Component, public ILifeMaxValueChecker {
public:
    Velto::Common::ObservablePropertyBool& IsMaxValue() override { return isMaxValue; }

private:
    void OnEnable() override {
        if (auto* lives = valueProvider ? valueProvider->TryProvideValue(ResourceType::Life) : nullptr) {
            KeepWhileEnabled(lives->AddListener([this](int, int to) { Check(to); }));
            // Sets the flag from the present count without waiting for a change: with a cap of 5,
            // 5 lives give true and 4 give false.
            Check(lives->Value());
        }
    }

    void Check(int lives) { isMaxValue.SetValue(lives >= config->MaxValue()); }

    Engine::InjectedOptional<ICounterProvider<ResourceType>> valueProvider;
    Engine::Injected<ILifeMaxValueConfig> config;
    Velto::Common::ObservablePropertyBool isMaxValue;
};

}  // namespace Quarn::Pellando
