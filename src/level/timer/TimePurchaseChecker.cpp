#include "level/timer/TimePurchaseChecker.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/WindowSignals.h"
#include "level/loop/IPauseHandler.h"
#include "level/timer/Timer.h"
#include "ui/gui/windows/WindowShower.h"
#include "ui/windows/levelshop/TimePurchaseWindow.h"

namespace Quarn::Pellando {

void TimePurchaseChecker::Initialize() {
    timeUp = timer->TimeUp.Subscribe(this, &TimePurchaseChecker::OnTimeUp);
}

void TimePurchaseChecker::OnTimeUp() {
    signalBus->Fire(WindowOpenedSignal{windowShower->Show<TimePurchaseWindow>(Velto::GUI::WindowLayer::Foreground)});
    pauseHandler->Pause();
}

}  // namespace Quarn::Pellando
