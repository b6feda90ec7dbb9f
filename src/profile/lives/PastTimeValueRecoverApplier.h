#pragma once

#include "engine/inject/Injected.h"
#include "profile/lives/RecoverInterfaces.h"

#include <algorithm>

namespace Quarn::Pellando {

/// The catch-up of any count that recovers over time.
template <class Contract, class Increaser, class Config, class TimeDiffGetter>
class PastTimeValueRecoverApplier : public Contract, public Engine::Tracked {
public:
    Engine::Promise<std::chrono::seconds> ApplyAndReturnRemainedTime() override {
        const Engine::Promise<std::chrono::seconds> remained;
        const int call = ++latestCall;
        if (!timeDiffGetter->HasPastTime()) {
            remained.Resolve();
            return remained;
        }
        timeDiffGetter->GetPastAndCurrTimeDifference().Done(Guard([this, remained, call](std::chrono::seconds away) {
            if (call == latestCall) {
                remained.Resolve(Apply(away));
            }
        }));
        return remained;
    }

private:
    std::chrono::seconds Apply(std::chrono::seconds away) {
        // A start later than now means that the clock was set back. The period then starts again now: counting
        // the difference would make it longer than itself, by as much as the clock went back.
        away = std::max(away, std::chrono::seconds(0));
        const std::chrono::seconds delay(std::max(config->DelayBetweenRecovering(), 1));
        const std::int64_t periods = away > delay ? away / delay : 0;
        increaser->Add(static_cast<int>(std::min<std::int64_t>(periods, config->MaxValue())) *
                       config->AmountToRecover());
        return away - periods * delay;
    }

    Engine::Injected<Increaser> increaser;
    Engine::Injected<Config> config;
    Engine::Injected<TimeDiffGetter> timeDiffGetter;
    int latestCall = 0;
};

using LifePastTimeValuerRecoverApplier = PastTimeValueRecoverApplier<ILifePastTimeValueRecoverApplier, ILifeIncreaser,
                                                                     ILifeRecoverConfig, ILifeTimeDiffGetter>;

}  // namespace Quarn::Pellando
