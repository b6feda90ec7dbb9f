/*
 * A scene component that tries out three backend services. On start it sends the time, event and
 * geo requests one after another without waiting, so the answers may be logged in another order.
 */
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "velto/backend/lookups/GeoService.h"
#include "velto/backend/lookups/TimeService.h"
#include "velto/backend/promo/EventService.h"

namespace Velto::Backend {

/// Put into a scene, asks the backend a few harmless questions and logs its answers.
class BackendTester : public Engine::Component {
protected:
    void Start() override {
        // None of the callbacks captures anything, so they do not depend on this component still
        // being alive when an answer comes.
        timeService->Request().Done([](std::int64_t time) { Engine::Log::Info("{}", time); });
        eventService->Request().Done([](const std::vector<GameEventData>& events) {
            // An empty list of events logs nothing at all.
            for (const GameEventData& event : events) {
                Engine::Log::Info("{}", Engine::ToJsonText(event));
            }
        });
        geoService->Request().Done(
            [](const std::optional<GeoData>& geo) { Engine::Log::Info("{}", geo ? geo->ToString() : "null"); });
    }

private:
    Engine::Injected<TimeService> timeService;
    Engine::Injected<EventService> eventService;
    Engine::Injected<GeoService> geoService;

    ENGINE_FIELDS(BackendTester, (Engine::Component));
};

ENGINE_COMPONENT(BackendTester);

}  // namespace Velto::Backend
