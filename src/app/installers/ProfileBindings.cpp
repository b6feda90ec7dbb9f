/*
 * Creates the Profile and then takes each saved document out of it into the container, so that
 * other classes can have a single document injected without knowing Profile. Local and server
 * documents go through two small helpers that differ only in the Init call they make on Profile.
 */
#include "app/installers/AppInstaller.h"
#include "engine/core/SaveFolder.h"
#include "engine/scene/Installer.h"
#include "foundation/runtime/UnsavedChangesSaver.h"
#include "profile/commit/AbTestProfileData.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/local/AdsLocalData.h"
#include "profile/local/AgreementLocalData.h"
#include "profile/local/AnalyticsLocalData.h"
#include "profile/local/AuthLocalData.h"
#include "profile/local/GameSettingsLocalData.h"
#include "profile/local/GeoLocalData.h"
#include "profile/local/LocalCounters.h"
#include "profile/local/LocationProgressLocalData.h"
#include "profile/local/MapProgressLocalData.h"
#include "profile/local/NotificationsLocalData.h"
#include "velto/common/documents/Profile.h"

namespace Quarn::Pellando {
namespace {

using Velto::Common::Profile;

template <class Document>
void BindLocalData(Engine::Container& container, const std::string& name) {
    // Resolve runs here, during installation, so Profile must already be bound when this helper is
    // called. The document type cannot be deduced from the arguments and has to be named at the
    // call.
    container.BindInstance(container.Resolve<Profile>().InitLocalData<Document>(name));
}

template <class Document>
void BindServerData(Engine::Container& container, const std::string& name) {
    container.BindInstance(container.Resolve<Profile>().InitServerData<Document>(name));
}

}  // namespace

void AppInstaller::LoadProfile(Engine::Container& container) {
    // This line must stay first, since both helpers resolve Profile. std::cref passes the save
    // folder by reference instead of copying it into the binding's arguments.
    container.Bind<Profile>(std::cref(container.Resolve<Engine::SaveFolder>()), scrambleKey);
    BindLocalData<AgreementLocalData>(container, "agreement");
    BindLocalData<GameSettingsLocalData>(container, "game_settings");
    BindLocalData<CurrencyLocalData>(container, "currency");
    BindLocalData<ResourcesLocalData>(container, "resources");
    BindLocalData<NotificationsLocalData>(container, "notifications");
    BindLocalData<GeoLocalData>(container, "geo_info");
    BindLocalData<MapProgressLocalData>(container, "map_progress");
    BindLocalData<LocationProgressLocalData>(container, "location_progress");
    BindLocalData<AnalyticsLocalData>(container, "analytics");
    BindLocalData<AuthLocalData>(container, "auth_tokens");
    BindLocalData<AdsLocalData>(container, "ads");
    // These two go through InitServerData; moving one to the other helper would change how Profile
    // sets it up.
    BindServerData<UserServerProfileData>(container, "profile");
    BindServerData<AbTestProfileData>(container, "ab_info");
    container.Bind<UnsavedChangesSaver>();
}

}  // namespace Quarn::Pellando
