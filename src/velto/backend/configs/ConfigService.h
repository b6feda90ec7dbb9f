#pragma once

#include "velto/backend/BackendService.h"

namespace Velto::Backend {

/// What the backend may choose a segment by.
struct DeviceData {
    std::string version;
    std::string device;
    std::string platform;
    std::string abTestId;
    std::string abTestGroup;

    ENGINE_FIELDS(DeviceData, (), version, device, platform, abTestId, abTestGroup);
};

/// The documents that the device already holds: the segment of each, by document id.
using AvailableConfigs = std::map<std::string, std::string>;

struct RequestBody {
    AvailableConfigs availableConfigs;
    DeviceData deviceData;

    ENGINE_FIELDS(RequestBody, (), availableConfigs, deviceData);
};

struct RequestConfigArgs {
    std::string profileId;
    RequestBody body;
};

/// Asks for the remote configuration. The answer is left as text: only the game knows its source types.
class ConfigService : public BackendService, public IRequester<std::string, RequestConfigArgs> {
public:
    Engine::Promise<std::string> Request(const RequestConfigArgs& args) override {
        return HttpRequest<std::string>({.method = POST,
                                         .path = GetRequestPath(RequestType::GetConfigs),
                                         .headers = {{ServerApi::Headers::PROFILE_HEADER, args.profileId}},
                                         .content = Engine::ToJsonText(args.body)});
    }
};

}  // namespace Velto::Backend
