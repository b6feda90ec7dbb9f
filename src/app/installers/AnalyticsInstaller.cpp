#include "analytics/attribution/AttributionEventsHandler.h"
#include "analytics/collectors/FpsDataCollector.h"
#include "analytics/collectors/PreboosterUsage.h"
#include "analytics/collectors/TosEventsStorage.h"
#include "analytics/properties/LumetsEventsHandler.h"
#include "engine/scene/Installer.h"

namespace Quarn::Pellando {

/// Binds what gathers data for the reporters. These and the client come later, with the analytics template.
class AnalyticsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.Bind<AttributionEventsHandler>();
        container.Bind<LumetsEventsHandler>();
        container.Bind<FpsDataCollector>();
        container.BindAlias<IFpsCollection, FpsDataCollector>();
        container.Bind<PreboosterUsage>();
        container.Bind<TosEventsStorage>();
    }

    ENGINE_FIELDS(AnalyticsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(AnalyticsInstaller);

}  // namespace Quarn::Pellando
