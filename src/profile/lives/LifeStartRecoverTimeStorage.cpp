#include "profile/lives/LifeStartRecoverTimeStorage.h"

#include "engine/core/IsoTime.h"
#include "engine/core/Preferences.h"
#include "velto/common/time/ITimeGetter.h"

namespace Quarn::Pellando {
namespace {

constexpr const char* PreferenceKey = "LifeStartRecoverTimeKey";

}  // namespace

LifeStartRecoverTimeStorage::LifeStartRecoverTimeStorage()
    : start(Engine::ParseIsoTime(preferences->GetString(PreferenceKey))) {}

void LifeStartRecoverTimeStorage::SaveByRemainedTime(std::chrono::seconds elapsed) {
    // The device's time stands in until the server's arrives, which a player who quits now never waits for.
    const Engine::UtcTime asked = Engine::UtcNow();
    Store(asked - elapsed);
    timeGetter->GetCurr().Done(Guard([this, asked, elapsed, wanted = ++revision](Engine::UtcTime now) {
        if (wanted == revision) {
            const auto waited = std::chrono::floor<std::chrono::seconds>(Engine::UtcNow() - asked);
            Store(now - waited - elapsed);
        }
    }));
}

void LifeStartRecoverTimeStorage::Remove() {
    ++revision;
    start.reset();
    preferences->DeleteKey(PreferenceKey);
    preferences->Save();
}

void LifeStartRecoverTimeStorage::Store(Engine::UtcTime time) {
    start = time;
    preferences->SetString(PreferenceKey, Engine::FormatIsoTime(time, "+00:00"));
    preferences->Save();  // the life count is on disk already; after a crash an older start would pay twice
}

Engine::Promise<std::chrono::seconds> LifeTimeDiffGetter::GetPastAndCurrTimeDifference() {
    return timeGetter->GetCurr().Then([start = storage->Get()](Engine::UtcTime now) {
        return std::chrono::duration_cast<std::chrono::seconds>(now - start);
    });
}

}  // namespace Quarn::Pellando
