/*
 * Builds the running game, services first and scenes after. The constructor registers the options
 * and the sandbox implementations of the platform interfaces, starts the services, and then loads
 * the project scene and the bootstrap scene.
 */
#include "app/Game.h"

#include "engine/core/SaveFolder.h"
#include "engine/scene/Scenes.h"
#include "sandbox/ads/SandboxAds.h"
#include "sandbox/backend/Backend.h"
#include "sandbox/device/SandboxHaptics.h"
#include "sandbox/device/SandboxNotificationCentre.h"
#include "sandbox/device/SandboxPlatformServices.h"
#include "sandbox/services/SandboxAttribution.h"
#include "sandbox/services/SandboxSocial.h"
#include "sandbox/store/SandboxBilling.h"

namespace Quarn::Pellando {
namespace {

/// What a phone and the maker's servers would supply.
void BindOutsideWorld(Engine::Container& services) {
    services.Bind<Sandbox::SandboxAttribution>().As<Engine::IAttribution>();
    services.Bind<Sandbox::SandboxAds>().As<Engine::IAds>();
    services.Bind<Sandbox::SandboxSocial>().As<Engine::ISocial>();
    services.Bind<Sandbox::SandboxHaptics>().As<Engine::IHaptics>();
    services.Bind<Sandbox::SandboxNotificationCentre>().As<Engine::INotificationCentre>();
    services.Bind<Sandbox::SandboxPlatformServices>().As<Engine::IPlatformServices>();
    // The clock is looked up once, here, and kept by reference, while the time is read at each
    // call. The clock must therefore outlive whatever holds this function.
    const Sandbox::WallClock now = [&clock = Engine::Clock::Current()] {
        return Engine::ToUnixSeconds(clock.UtcNow());
    };
    const std::filesystem::path sandboxFolder = services.Resolve<Engine::SaveFolder>().GetPersistentPath() / "sandbox";
    services.Bind<Sandbox::Backend>(sandboxFolder, now);
    services.Bind<Sandbox::SandboxBilling>(sandboxFolder / "store.json").As<Engine::IStore>();
    services.Start();
}

}  // namespace

// The argument has been moved from by the time runtime is built, so runtime reads the member
// instead; for this to hold, options must be declared before runtime in the class.
Game::Game(GameOptions gameOptions) : options(std::move(gameOptions)), runtime(options.runtime) {
    Engine::Container& services = runtime.Services();
    services.BindReference(options);
    BindOutsideWorld(services);

    auto& scenes = services.Resolve<Engine::Scenes>();
    scenes.LoadProject("Scenes/Project");
    scenes.Load("Bootstrap").Done();
}

}  // namespace Quarn::Pellando
