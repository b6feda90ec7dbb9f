#pragma once

#include "velto/backend/configs/ConfigService.h"
#include "velto/common/loading/LoadingStage.h"

namespace Engine {
class Resources;
struct Device;
}  // namespace Engine

namespace Velto::Backend {
class AggregateConfigStorage;
class ConfigSrcJsonTypeConverter;
struct ConfigAsset;
}  // namespace Velto::Backend

namespace Quarn::Pellando {

class AbTestProfileData;
class ConfigsRepository;
class RequestFailTryCounter;
class UserServerProfileData;

/// Fetches the remote configuration. Whatever goes wrong, the loading goes on with the stored sources.
/// It needs the profile id and the test group, so it comes after their stages.
class ConfigsLoadingStage : public Velto::Common::LoadingStage {
public:
    Engine::Routine Load() override;

private:
    Velto::Backend::RequestConfigArgs GetRequestBody() const;
    void OnConfigsReceived(const std::string& answer);
    void Adopt(const Velto::Backend::ConfigAsset& asset);

    Engine::Injected<Velto::Backend::IRequester<std::string, Velto::Backend::RequestConfigArgs>> configsRequester;
    Engine::Injected<Velto::Backend::AggregateConfigStorage> aggregateConfigStorage;
    Engine::Injected<Velto::Backend::ConfigSrcJsonTypeConverter> configSrcJsonTypeConverter;
    Engine::Injected<Velto::Backend::BackendConfig> backendConfig;
    Engine::Injected<Engine::Device> device;
    Engine::Injected<Engine::Resources> resources;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<AbTestProfileData> abTestProfileData;
    Engine::Injected<ConfigsRepository> configsRepository;
    Engine::Injected<RequestFailTryCounter> requestFailTryCounter;

    ENGINE_FIELDS(ConfigsLoadingStage, ());
};

}  // namespace Quarn::Pellando
