/*
 * Feeds one label from two sources: the recovery signal writes the remaining time, and the
 * full-lives flag replaces it with textOnFull. On enable the label is blank unless the lives are
 * full, until a signal brings a time.
 */
#include "engine/canvas/Text.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/EconomySignals.h"
#include "profile/lives/RecoverInterfaces.h"

#include <chrono>

namespace Quarn::Pellando {

/// Shows the time until the next life, or that the lives are full.
class LifeRecoverView : public Engine::Component {
    void OnEnable() override {
        auto& isMaxValue = maxValueChecker->IsMaxValue();
        recoverTimeText->SetText(isMaxValue ? textOnFull : "");
        KeepWhileEnabled(signalBus->Subscribe(this, &LifeRecoverView::OnRecoveringLife));
        // Lives that are bought end the recovery without another signal.
        KeepWhileEnabled(isMaxValue.AddListener([this](bool, bool isFull) {
            // Only the change to full is handled here; when a life is lost, the label keeps its
            // text until the next recovery signal.
            if (isFull) {
                recoverTimeText->SetText(textOnFull);
            }
        }));
    }

    void OnRecoveringLife(const RecoveringLifeSignal& signal) {
        using namespace std::chrono;
        // Rounds up to whole seconds, so 89.2 becomes 90 and reads 01:30, and 00:00 does not
        // appear while a fraction of a second remains.
        const hh_mm_ss time(ceil<seconds>(duration<float>(signal.timeToRecover)));
        recoverTimeText->SetText(maxValueChecker->IsMaxValue()
                                     ? textOnFull
                                     : fmt::format("{0:02}:{1:02}", time.minutes().count(), time.seconds().count()));
    }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<ILifeMaxValueChecker> maxValueChecker;
    Engine::Handle<Engine::Text> recoverTimeText;
    std::string textOnFull = "Full";

    ENGINE_FIELDS(LifeRecoverView, (Engine::Component), recoverTimeText, textOnFull);
};
ENGINE_COMPONENT(LifeRecoverView);

}  // namespace Quarn::Pellando
