#include "engine/scene/Component.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/lives/LivesChanger.h"

namespace Quarn::Pellando {

/// Behind a debug button: grants a currency in memory, and uploads the stored profile without the debounce.
class CheatCommitCurrency : public Engine::Component {
public:
    void Add() {
        currencyProgressData->AddValue(currencyType, Amount);
        userServerProfileData->Save();
        dataSaver->Upload().Catch([] {});
    }

private:
    static constexpr int Amount = 10000;

    CurrencyType currencyType = CurrencyType::Soft;
    Engine::Injected<CurrencyProgressData> currencyProgressData;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<UserProfileDataSaver> dataSaver;

    ENGINE_FIELDS(CheatCommitCurrency, (Engine::Component), currencyType, Add);
};

/// Behind debug buttons: gives or takes a life.
class LivesChangerView : public Engine::Component {
public:
    void AddValue() { livesChanger->ChangeValue(1); }
    void SubtractValue() { livesChanger->ChangeValue(-1); }

private:
    Engine::Injected<LivesChanger> livesChanger;

    ENGINE_FIELDS(LivesChangerView, (Engine::Component), AddValue, SubtractValue);
};

ENGINE_COMPONENT(CheatCommitCurrency);
ENGINE_COMPONENT(LivesChangerView);

}  // namespace Quarn::Pellando
