#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Promise.h"
#include "profile/counters/ValueInterfaces.h"

namespace Quarn::Pellando {

// The parts of recovering a count over time. Each is bound by its variant for lives.

class IRecoverConfig : public virtual IMaxValueConfig {
public:
    /// Seconds.
    virtual int DelayBetweenRecovering() const = 0;
    virtual int AmountToRecover() const = 0;
};

/// Keeps the start of the running recovery period across restarts.
class IStartRecoverTimeStorage {
public:
    virtual ~IStartRecoverTimeStorage() = default;
    virtual bool HasTime() const = 0;
    virtual Engine::UtcTime Get() const = 0;

    /// Notes that the period began that long ago.
    virtual void SaveByRemainedTime(std::chrono::seconds elapsed) = 0;
    virtual void Remove() = 0;
};

/// Tells how long ago the stored period began.
class ITimeDiffGetter {
public:
    virtual ~ITimeDiffGetter() = default;
    virtual bool HasPastTime() const = 0;
    virtual Engine::Promise<std::chrono::seconds> GetPastAndCurrTimeDifference() = 0;
};

/// Pays out the periods that ended while the game was away.
class IPastTimeValueRecoverApplier {
public:
    virtual ~IPastTimeValueRecoverApplier() = default;

    /// Answers how much of the running period has gone by. Only the latest call pays, and answers.
    virtual Engine::Promise<std::chrono::seconds> ApplyAndReturnRemainedTime() = 0;
};

class ILifeIncreaser : public IValueIncreaser {};
class ILifeMaxValueChecker : public IMaxValueChecker {};
class ILifeMaxValueConfig : public virtual IMaxValueConfig {};
class ILifeRecoverConfig : public IRecoverConfig {};
class ILifeStartRecoverTimeStorage : public IStartRecoverTimeStorage {};
class ILifeTimeDiffGetter : public ITimeDiffGetter {};
class ILifePastTimeValueRecoverApplier : public IPastTimeValueRecoverApplier {};

}  // namespace Quarn::Pellando
