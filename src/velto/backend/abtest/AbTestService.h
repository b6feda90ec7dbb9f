#pragma once

#include "velto/backend/BackendService.h"
#include "velto/backend/abtest/AbTestData.h"

namespace Velto::Backend {

struct AbTestArgs {
    using Value = std::variant<std::string, int>;

    std::string userID;
    std::vector<std::pair<std::string, Value>> userData;  // what the backend may choose a group by
};

/// Asks which test group the player is in. The backend may answer that there is no test.
class AbTestService : public BackendService, public IRequester<std::optional<AbTestData>, AbTestArgs> {
public:
    Engine::Promise<std::optional<AbTestData>> RequestGroup(const AbTestArgs& args);

    Engine::Promise<std::optional<AbTestData>> Request(const AbTestArgs& args) override { return RequestGroup(args); }
};

}  // namespace Velto::Backend
