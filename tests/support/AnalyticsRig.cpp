/*
 * Starts the game on a temporary folder, gets its analytics running and reads back the events that
 * reached the sandbox's collector. Consent is given on the first start only; later starts find it
 * saved in the same folder. Reading events forces a flush first, so the game has to be running.
 */
#include "tests/support/AnalyticsRig.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/SettingsSignals.h"
#include "profile/local/AgreementLocalData.h"
#include "sandbox/backend/Backend.h"
#include "velto/analytics/GameAnalytics.h"
#include "velto/analytics/storage/Batch.h"

namespace Testing {

using namespace Quarn::Pellando;
using namespace Velto::Analytics;

namespace {

// Null as long as the project has no such component, which the wait in Start relies on.
GameAnalytics* FindAnalytics(Driver& game) {
    return game.Resolve<Engine::Scenes>().Project().Root().GetComponentInChildren<GameAnalytics>();
}

void Consent(Driver& game) {
    auto& agreements = game.Resolve<AgreementLocalData>();
    agreements.SignAgreement(Velto::Common::AgreementType::PrivacyPolicy, true);
    agreements.SignAgreement(Velto::Common::AgreementType::TermsOfUse, true);
    // Saved before the signal is fired, so the signatures are on disk for the next start.
    agreements.Save();
    game.Resolve<Engine::SignalBus>().Fire<UserConsentReceivedSignal>();
}

}  // namespace

void AnalyticsRig::Start() {
    // Has to be read before emplace, which fills the optional.
    const bool isFirstStart = !game;
    // emplace destroys the old game before it constructs the new one, so two games never share the
    // folder.
    game.emplace(GameOptions{TestSettings(folder.Path())});
    if (isFirstStart) {
        Consent(*game);
    }
    if (!game->WaitUntil([this] { return FindAnalytics(*game) && FindAnalytics(*game)->IsStarted(); })) {
        throw std::runtime_error("The analytics did not start");
    }
    game->Step();
}

GameAnalytics& AnalyticsRig::Analytics() {
    return *FindAnalytics(*game);
}

std::vector<AnalyticsEvent> CollectedEvents(Driver& game) {
    FindAnalytics(game)->FlushInternal(CacheType::Json);
    // Gives the flushed batch time to arrive at the collector.
    game.Wait(0.2);

    std::vector<AnalyticsEvent> events;
    for (const std::string& body : game.Resolve<Sandbox::Backend>().CollectedBatches()) {
        for (const auto& event : Engine::FromJsonText<Batch>(body).events) {
            events.push_back(*event);
        }
    }
    return events;
}

// Filters the full list, so it flushes and waits as well, and keeps the order of arrival.
std::vector<Properties> CollectedEvents(Driver& game, std::string_view type) {
    std::vector<Properties> found;
    for (const AnalyticsEvent& event : CollectedEvents(game)) {
        if (event.type == type) {
            found.push_back(event.data);
        }
    }
    return found;
}

}  // namespace Testing
