#pragma once

#include "engine/inject/Injected.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/ResourcesProgressData.h"
#include "profile/counters/ValueInterfaces.h"

namespace Quarn::Pellando {

// Coins and stars as the fly-in animations change them. None of these commits.

class CoinIncreaser : public IValueIncreaser {
public:
    void Add(int delta) override { currency->AddValue(CurrencyType::Soft, delta); }

private:
    Engine::InjectedLate<CurrencyProgressData> currency;
};

class CoinIncrementor : public IValueIncrementor {
public:
    void Increment() override { currency->AddValue(CurrencyType::Soft, 1); }

private:
    Engine::InjectedLate<CurrencyProgressData> currency;
};

class CoinDecreaser : public IValueDecreaser {
public:
    bool Subtract(int delta) override { return currency->TrySubtractValue(CurrencyType::Soft, delta); }

private:
    Engine::InjectedLate<CurrencyProgressData> currency;
};

class StarIncrementor : public IValueIncrementor {
public:
    void Increment() override { resources->AddValue(ResourceType::Star, 1); }

private:
    Engine::InjectedLate<ResourcesProgressData> resources;
};

class StarDecreaser : public IValueDecreaser {
public:
    bool Subtract(int delta) override { return resources->TrySubtractValue(ResourceType::Star, delta); }

private:
    Engine::InjectedLate<ResourcesProgressData> resources;
};

}  // namespace Quarn::Pellando
