/*
 * Copies the application version, device model and stored country into the profile info, empties
 * its referral and commits the document, which stores it and leads to an upload.
 */
#include "profile/commit/ProfileInfoInitializer.h"

#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/local/GeoLocalData.h"
#include "profile/progress/ProfileInfo.h"

namespace Quarn::Pellando {

void ProfileInfoInitializer::Initialize() {
    profileInfo->apiVersion = application->Version();
    profileInfo->deviceModel = device->model;
    profileInfo->referral.clear();
    profileInfo->country = geoLocalData->Country();
    dataSaver->CommitChanges(*profileInfo);
}

}  // namespace Quarn::Pellando
