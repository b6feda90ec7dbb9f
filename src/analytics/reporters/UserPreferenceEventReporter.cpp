/*
 * Reports when the settings and pause windows open and close, and when sound, music, vibration or
 * Apple sign-in is switched. Watch ties one window type to an action name, taking the opening from
 * the windows container and the closing from a time-spent signal. Everything ends in ReportAction,
 * which fills the same three fields.
 */
#include "analytics/reporters/GameReporter.h"
#include "engine/host/Device.h"
#include "foundation/signals/AnalyticsSignals.h"
#include "foundation/signals/SettingsSignals.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <algorithm>

namespace Quarn::Pellando {

/// Reports the use of the settings and pause windows, and of the switches on them.
class UserPreferenceEventReporter : public GameReporter {
    void SubscribeEvents() override {
        Watch<SettingsWindow>("setting");
        Watch<PauseWindow>("pause");
        On<UserPreferenceSignal>([this](const auto& signal) { OnPreference(signal); });
        On<AppleSyncChangedSignal>([this](const auto& signal) {
            // The account id goes along only when sync is switched on.
            ReportAction("apple_sign", signal.isSync ? "on" : "off", signal.isSync ? signal.appleId : "");
        });
        On<AppleSyncChangeButtonClickedSignal>(
            [this](const auto& signal) { ReportAction("apple_sign", signal.isSync ? "click_on" : "click_off"); });
    }

    template <class Window>
    void Watch(std::string_view action) {
        // The handlers keep the action as a view, so it must refer to text that outlives them,
        // such as the literals passed above.
        Keep(windowsContainer->OnWindowAdd.Subscribe(
            [this, action](Velto::GUI::WindowLayer, const Velto::GUI::WindowBase& window) {
                // Compares the exact runtime type, so a window class derived from Window does not
                // match.
                if (typeid(window) == typeid(Window)) {
                    ReportAction(action, "open");
                }
            }));
        On<WindowTimeSpentSignal>([this, action](const WindowTimeSpentSignal& signal) {
            if (signal.windowType == Engine::TypeId::Of<Window>()) {
                // Unlike every other number sent, in the device's own way of writing it.
                std::string seconds = fmt::format("{:.1f}", signal.timeSpent);
                // The format call writes a dot whatever the locale, and exactly one: 12.34 becomes
                // 12.3, then 12,3 on a device that uses a comma.
                std::ranges::replace(seconds, '.', device->decimalMark);
                ReportAction(action, "close", seconds);
            }
        });
    }

    void OnPreference(const UserPreferenceSignal& signal) {
        static const std::map<GameSettingType, std::string_view> reported{
            {GameSettingType::AudioSfx, "audio"},
            {GameSettingType::AudioMusic, "music"},
            {GameSettingType::Vibrations, "vibration"},
        };
        // A setting that is not in the table sends nothing, so a new one has to be added there to
        // be reported.
        if (reported.contains(signal.type)) {
            ReportAction("preference", reported.at(signal.type), signal.value ? "on" : "off");
        }
    }

    void ReportAction(std::string_view action, std::string_view preferenceType, std::string_view newInfo = {}) {
        ReportInfo info;
        info.SetValue("action", action);
        info.SetValue("preference_type", preferenceType);
        info.SetValue("new_info", newInfo);
        Report(info);
    }

    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Injected<Engine::Device> device;

    ENGINE_FIELDS(UserPreferenceEventReporter, (GameReporter));
};

ENGINE_COMPONENT(UserPreferenceEventReporter);

}  // namespace Quarn::Pellando
