/*
 * Fills the engine test's container with saved settings, sandbox haptics and notifications, and
 * the applicator that switches settings, then runs the signal and audio installers. Tests add the
 * classes they examine and drive them with Fire and Apply. The container is not started here, so
 * that a derived fixture or test can still bind more before it calls Start.
 */
#pragma once

#include "device/settings/GameSettingsApplicator.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Installer.h"
#include "profile/local/GameSettingsLocalData.h"
#include "profile/local/NotificationsLocalData.h"
#include "sandbox/device/SandboxHaptics.h"
#include "sandbox/device/SandboxNotificationCentre.h"
#include "tests/support/TestEngine.h"
#include "velto/common/documents/Profile.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {

/// The signals, the settings and the device's services, without the rest of the game to answer those signals.
struct DeviceFixture : testing::Test, Testing::TestEngine {
    DeviceFixture() {
        Scope().Bind<Velto::Common::Profile>(std::cref(Get<Engine::SaveFolder>()),
                                             std::string(Velto::Common::Profile::DefaultScrambleKey));
        // The profile has to be resolved first, because it creates the local data objects that are
        // then bound as instances.
        auto& profile = Get<Velto::Common::Profile>();
        Scope().BindInstance(profile.InitLocalData<GameSettingsLocalData>("game_settings"));
        Scope().BindInstance(profile.InitLocalData<NotificationsLocalData>("notifications"));
        Scope().Bind<Sandbox::SandboxHaptics>().As<Engine::IHaptics>();
        Scope().Bind<Sandbox::SandboxNotificationCentre>().As<Engine::INotificationCentre>();
        Scope().Bind<GameSettingsApplicator>();
        Install("SignalsInstaller");
        Install("AudioInstaller");
    }

    void Install(const std::string& installer, const std::string& fields = "{}") {
        // Doubled braces are literal ones to fmt: "SignalsInstaller" with the default fields gives
        // {"components": {"SignalsInstaller": {}}}. The component is then found through its
        // Installer base, so the caller needs no installer type.
        Instantiate(fmt::format(R"({{"components": {{"{}": {}}}}})", installer, fields))
            .RequireComponent<Engine::Installer>()
            .InstallBindings(Scope());
    }

    template <class T>
    T& Get() {
        return Scope().Resolve<T>();
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Get<Engine::SignalBus>().Fire(signal);
    }

    void Apply(GameSettingType type, bool on) { Get<GameSettingsApplicator>().ApplySetting(type, on); }
};

}  // namespace Quarn::Pellando
