/*
 * Sends a device snapshot when the reporter is initialized and again when the application regains
 * focus. Both paths go through ReportLogin and differ only in the login type. A deep link signal
 * fills a stored link, whose source and campaign are then added to the reports that follow.
 */
#include "analytics/reporters/GameReporter.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/services/IAttribution.h"
#include "foundation/signals/AnalyticsSignals.h"
#include "profile/local/GeoLocalData.h"
#include "profile/local/NotificationsLocalData.h"

namespace Quarn::Pellando {

/// Reports each visit, with the device it came from: the start of the game, and every return to it.
class LoginEventReporter : public GameReporter {
public:
    void Initialize(Velto::Analytics::GameAnalytics& analytics) override {
        // The base has to be set up before the first report, which goes out on the next line
        // without waiting for a signal.
        GameReporter::Initialize(analytics);
        ReportLogin("login");
        Keep(application->FocusChanged.Subscribe([this](bool hasFocus) {
            // The event also tells of lost focus, which is not a visit.
            if (hasFocus) {
                ReportLogin("get_focus");
            }
        }));
    }

private:
    void SubscribeEvents() override {
        // The latest link replaces the one before and stays for later returns, so one link can
        // mark several visits.
        On<DeepLinkSignal>([this](const DeepLinkSignal& signal) { deepLink = signal.eventsArgs; });
    }

    void ReportLogin(std::string_view loginType) const {
        ReportInfo info;
        info.SetValue("login_type", loginType);
        info.SetValue("attribution_id", attribution->InstallationId());
        info.SetValue("device_model", device->model);
        info.SetValue("os_version", device->operatingSystem);
        // Before a link has arrived both keys are left out rather than sent empty.
        if (deepLink) {
            info.SetValue("referral", deepLink->mediaSource);
            info.SetValue("campaign_name", deepLink->campaign);
        }
        info.SetValue("notification", notificationsLocalData->IsAllowed());
        info.SetValue("idfa", "");
        info.SetValue("android_id", device->uniqueId);
        info.SetValue("country", geoLocalData->Country());
        info.SetValue("cpu", device->processorType);
        info.SetValue("ram", device->memoryMegabytes);
        info.SetValue("battery_level", Engine::Device::BatteryLevel());
        Report(info);
    }

    Engine::Injected<Engine::Application> application;
    Engine::Injected<Engine::Device> device;
    Engine::Injected<Engine::IAttribution> attribution;
    Engine::Injected<GeoLocalData> geoLocalData;
    Engine::Injected<NotificationsLocalData> notificationsLocalData;
    std::optional<Engine::DeepLink> deepLink;

    ENGINE_FIELDS(LoginEventReporter, (GameReporter));
};

ENGINE_COMPONENT(LoginEventReporter);

}  // namespace Quarn::Pellando
