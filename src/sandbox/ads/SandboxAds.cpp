/*
 * Stands in for an ad network with placeholder ads and reports through the callbacks of each
 * format. Load notes a unit as loaded after a short wait; Show uses that entry up, puts a
 * SandboxAd on the screen and waits for its dismissal.
 */
#include "sandbox/ads/SandboxAds.h"

#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "sandbox/ads/SandboxAd.h"

namespace Sandbox {

using Engine::AdFormat;

namespace {

constexpr float LoadSeconds = 0.5f;
constexpr const char* NetworkName = "Sandbox";

}  // namespace

Engine::Routine SandboxAds::Start() {
    co_await Engine::NextFrame();
    initialized = true;
    Initialized.Invoke();
}

void SandboxAds::Load(AdFormat format, const std::string& unitId) {
    routines.Launch(Fetch(format, unitId));
}

// The id is taken by value, since the routine goes on after Load has returned and the caller's
// string may be gone.
Engine::Routine SandboxAds::Fetch(AdFormat format, std::string unitId) {
    co_await Engine::RealSeconds(LoadSeconds);
    if (application->IsOnline()) {
        loaded.emplace(format, unitId);
        Callbacks(format).Loaded.Invoke({.unitId = unitId, .placement = {}, .networkName = NetworkName});
    } else {
        Callbacks(format).LoadFailed.Invoke(unitId, "NoNetwork");
    }
}

bool SandboxAds::IsReady(AdFormat format, const std::string& unitId) const {
    return !showing && application->IsOnline() && loaded.contains({format, unitId});
}

void SandboxAds::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    routines.Launch(Play(format, {.unitId = unitId, .placement = placement, .networkName = NetworkName}));
}

Engine::Routine SandboxAds::Play(AdFormat format, Engine::AdInfo ad) {
    const Engine::AdCallbacks& callbacks = Callbacks(format);
    if (!IsReady(format, ad.unitId)) {
        // Waits a frame, so that the failure is not reported from within the call to Show.
        co_await Engine::NextFrame();
        callbacks.DisplayFailed.Invoke(ad, "AdNotReady");
        co_return;
    }

    // Used up before the first wait: the unit has to be loaded again for another showing.
    loaded.erase({format, ad.unitId});
    showing = true;
    const Engine::Handle<SandboxAd> screen =
        Engine::Template("Prefabs/Sandbox/Ad").Instantiate<SandboxAd>(scenes->Project().Scope());
    screen->Play(format);
    co_await Engine::NextFrame();
    callbacks.Displayed.Invoke(ad);
    callbacks.RevenuePaid.Invoke(ad);

    co_await Engine::Until([&screen] { return screen->IsDismissed(); });
    screen->GetObject().Destroy();
    // Cleared before the last callbacks, so that a listener to Hidden finds another loaded unit
    // ready.
    showing = false;
    // A skipped ad is dismissed with watched still false, so it ends with Hidden alone.
    if (format == AdFormat::Rewarded && screen->WasWatched()) {
        callbacks.ReceivedReward.Invoke(ad);
    }
    callbacks.Hidden.Invoke(ad);
}

}  // namespace Sandbox
