#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "velto/analytics/GameAnalytics.h"
#include "velto/analytics/StatEventReporter.h"

namespace Velto::Analytics {

/// Keeps the analytics object for the whole run, and a frame later starts the client and then its reporters.
class AnalyticsInitializer : public Engine::Component {
    void Awake() override {
        scenes->KeepAcrossScenes(GetObject());
        Launch(Engine::After(Engine::NextFrame(), [this] { Initialize(); }));
    }

    void Initialize() const {
        gameAnalytics->Initialize();
        for (StatEventReporter* reporter : GetObject().GetComponentsInChildren<StatEventReporter>()) {
            if (reporter->GetObject().IsActiveInHierarchy()) {
                Engine::CallLogged([&] { reporter->Initialize(*gameAnalytics); });
            }
        }
    }

    Engine::Injected<Engine::Scenes> scenes;
    Engine::Handle<GameAnalytics> gameAnalytics;

    ENGINE_FIELDS(AnalyticsInitializer, (Engine::Component), gameAnalytics);
};

ENGINE_COMPONENT(AnalyticsInitializer);

}  // namespace Velto::Analytics
