#pragma once

#include "ui/windows/levelshop/CoinPurchaseWindow.h"

namespace Engine {
class Text;
}

namespace Quarn::Pellando {

class AdsLocalData;
class IPauseHandler;
class LevelEnd;
class LevelProgressData;
class Timer;
struct TimePurchaseConfig;

/// Base of the two offers of more time. The game stays paused until the player takes it or gives the level up.
class ExtraTimeWindow : public CoinPurchaseWindow {
public:
    void Show() override;
    void BuyExtraTime();
    void RewardExtraTime();

protected:
    /// `source` is what a purchase here is reported under.
    explicit ExtraTimeWindow(std::string source = {}) : source(std::move(source)) {}

    void GiveUp();

private:
    void AddExtraTime(int priceAmount);
    void Leave();

    Engine::Injected<Timer> timer;
    Engine::Injected<TimePurchaseConfig> timePurchaseConfig;
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<AdsLocalData> adsLocalData;
    Engine::Injected<LevelEnd> levelEnd;
    std::string source;
    Engine::Handle<Engine::Text> price;
    Engine::Handle<Engine::Text> extraTimeCount;

    ENGINE_FIELDS(ExtraTimeWindow, (CoinPurchaseWindow), price, extraTimeCount, BuyExtraTime, RewardExtraTime);
};

/// The offer when the timer has run out.
class TimePurchaseWindow : public ExtraTimeWindow {
public:
    TimePurchaseWindow() : ExtraTimeWindow("time") {}

    void CancelPurchase();
    void ShowBankWindow();

private:
    std::shared_ptr<Velto::GUI::IWindowAnimator> GetWindowAnimator() override;

    Engine::Injected<LevelProgressData> levelProgressData;

    ENGINE_FIELDS(TimePurchaseWindow, (ExtraTimeWindow), CancelPurchase, ShowBankWindow);
};

/// The last offer, to a player who has declined with a victory streak at stake.
class StreakVictoryLoseWindow : public ExtraTimeWindow {
public:
    void Cancel() { GiveUp(); }

private:
    ENGINE_FIELDS(StreakVictoryLoseWindow, (ExtraTimeWindow), Cancel);
};

}  // namespace Quarn::Pellando
