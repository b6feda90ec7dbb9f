/*
 * Sends the server a list of the configs already stored, with data on the device and the test
 * group, and takes in the sources that come back. An accepted source goes both to the storage,
 * which is saved once at the end, and to the repository.
 */
#include "app/loading/ConfigsLoadingStage.h"

#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/loading/RequestFailTryCounter.h"
#include "profile/commit/AbTestProfileData.h"
#include "profile/commit/UserServerProfileData.h"
#include "velto/backend/configs/AggregateConfigStorage.h"

namespace Quarn::Pellando {

using namespace Velto::Backend;

ENGINE_REGISTER(Velto::Common::LoadingStage, ConfigsLoadingStage);

Engine::Routine ConfigsLoadingStage::Load() {
    // FailTry counts a failure and returns true when it is time to give up. Only HttpException
    // leads to another attempt, and the request body is built anew for each.
    do {
        try {
            const RequestConfigArgs args = GetRequestBody();
            OnConfigsReceived(co_await configsRequester->Request(args));
            requestFailTryCounter->Reset();
            co_return;
        } catch (const HttpException&) {
            // Counted below.
        }
    } while (!requestFailTryCounter->FailTry());
}

RequestConfigArgs ConfigsLoadingStage::GetRequestBody() const {
    RequestConfigArgs args{userServerProfileData->UserID(), {}};
    for (const auto& [key, meta] : aggregateConfigStorage->Meta().DataDictionary()) {
        args.body.availableConfigs.try_emplace(meta->id, meta->segment);  // of two with one id, the first
    }
    DeviceData& deviceData = args.body.deviceData;
    deviceData.device = device->model;
    deviceData.platform = BackendConfig::Platform;
    deviceData.version = backendConfig->appVersion;
    if (abTestProfileData->Active()) {
        deviceData.abTestId = abTestProfileData->Id();
        deviceData.abTestGroup = abTestProfileData->Group();
    }
    return args;
}

void ConfigsLoadingStage::OnConfigsReceived(const std::string& answer) {
    Engine::Log::Info("Configs received!");
    try {
        // Entries without a source are passed over, leaving what is stored for them as it was.
        for (const ConfigAsset& asset : ConfigAssetJsonConverter(*configSrcJsonTypeConverter).ReadAnswer(answer)) {
            if (asset.src) {
                Adopt(asset);
            }
        }
        aggregateConfigStorage->Save();
    } catch (const Engine::JsonError& error) {
        // The error stops here, so Load takes an unreadable answer as a finished request and does
        // not ask again.
        Engine::Log::Warning("The remote configs cannot be read, so the stored ones stay: {}", error.what());
    }
}

void ConfigsLoadingStage::Adopt(const ConfigAsset& asset) {
    // A faulty source is refused alone: it reaches neither the storage nor the repository, while
    // the other entries of the answer are still adopted.
    if (const auto fault = asset.src->FindFault(*resources)) {
        Engine::Log::Warning("The remote config {} is refused: {}", asset.meta.ToString(), *fault);
        return;
    }
    aggregateConfigStorage->Add(asset);
    configsRepository->Commit(asset.src);
}

}  // namespace Quarn::Pellando
