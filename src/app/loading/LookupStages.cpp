/*
 * Asks the server for the player's country and test group, one stage for each, and saves the
 * answers in the profile's documents. The base class owns the retry loop, and a derived stage
 * supplies a single attempt through Request. The country stage writes GeoLocalData and the test
 * stage reads it, which is why the country has to come first.
 */
#include "engine/core/Log.h"
#include "foundation/loading/RequestFailTryCounter.h"
#include "profile/commit/AbTestProfileData.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/local/GeoLocalData.h"
#include "profile/progress/LevelProgressData.h"
#include "velto/backend/abtest/AbTestService.h"
#include "velto/backend/lookups/GeoService.h"
#include "velto/common/loading/LoadingStage.h"

namespace Quarn::Pellando {

using namespace Velto::Backend;
using Velto::Common::LoadingStage;

/// A stage that repeats one request until it succeeds or the shared counter says to go on with what is stored.
class RequestLoadingStage : public LoadingStage {
public:
    // Returning normally from Request means success, and a standard exception thrown anywhere in
    // it means failure, even one thrown while the answer is being saved. When FailTry returns true
    // the loop ends without an error, and the loading continues. The method is final so that
    // derived stages cannot change these rules.
    Engine::Routine Load() final {
        do {
            try {
                co_await Request();
                co_return;
            } catch (const std::exception& error) {
                Engine::Log::Info("A loading request failed: {}", error.what());
            }
        } while (!requestFailTryCounter->FailTry());
    }

protected:
    /// Asks once, and stores the answer.
    virtual Engine::Routine Request() = 0;

    Engine::Injected<RequestFailTryCounter> requestFailTryCounter;
};

/// Stores the player's country.
class GeoLoadingStage : public RequestLoadingStage {
    Engine::Routine Request() override {
        const std::optional<GeoData> answer = co_await geoService->Request();
        Engine::Log::Info("Geo received: {0}", answer ? answer->ToString() : "");
        // An empty answer is not a failure: it is passed on and saved like any other, and no new
        // attempt follows.
        geoLocalData->SetData(answer);
        geoLocalData->Save();
        // The counter is shared, so failures counted before this success must not use up the
        // attempts of later requests.
        requestFailTryCounter->Reset();
    }

    Engine::Injected<GeoService> geoService;
    Engine::Injected<GeoLocalData> geoLocalData;

    ENGINE_FIELDS(GeoLoadingStage, ());
};

/// Stores the player's test group. It sends the profile's id, level and country, so it follows those stages.
class AbTestLoadingStage : public RequestLoadingStage {
    Engine::Routine Request() override {
        // The arguments are made anew for each attempt.
        const std::optional<AbTestData> answer = co_await abTestRequester->Request(MakeArgs());
        Engine::Log::Info("A/B Test received: {0}", answer ? answer->ToString() : "");
        abTestProfileData->Set(answer);
        abTestProfileData->Save();
    }

    AbTestArgs MakeArgs() const {
        const AbTestArgs args{.userID = userServerProfileData->UserID(),
                              .userData = {{"adId", userServerProfileData->UserID()},
                                           {"alpha2", geoLocalData->Alpha2()},
                                           {"country", geoLocalData->Country()},
                                           {"user_level", levelProgressData->currentLevel.Value()}}};
        // The values differ in type, so visit formats whichever one is held. A player at level 7
        // gives the entry "[user_level, 7]", and the entries are joined into one log line.
        std::vector<std::string> entries;
        for (const auto& [key, value] : args.userData) {
            std::visit([&](const auto& held) { entries.push_back(fmt::format("[{}, {}]", key, held)); }, value);
        }
        Engine::Log::Info("{}", fmt::join(entries, "; "));
        return args;
    }

    Engine::Injected<IRequester<std::optional<AbTestData>, AbTestArgs>> abTestRequester;
    Engine::Injected<AbTestProfileData> abTestProfileData;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<GeoLocalData> geoLocalData;

    ENGINE_FIELDS(AbTestLoadingStage, ());
};

ENGINE_REGISTER(LoadingStage, GeoLoadingStage);
ENGINE_REGISTER(LoadingStage, AbTestLoadingStage);

}  // namespace Quarn::Pellando
