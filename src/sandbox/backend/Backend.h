#pragma once

#include "sandbox/backend/Collector.h"
#include "sandbox/backend/Database.h"
#include "sandbox/backend/LoopbackServer.h"
#include "sandbox/backend/Profiles.h"
#include "sandbox/backend/Receipts.h"

namespace Sandbox {

/// A small stand-in for the game's backend, geo lookup, receipt check and analytics collector, so that the game works
/// with nothing leaving the machine. Its folder holds "sandbox.db" and, to try remote configs, "configs/*.json".
class Backend {
public:
    Backend(const std::filesystem::path& dataFolder, const WallClock& now, int port = LoopbackServer::AnyFreePort);

    const std::string& Url() const { return server.Url(); }

    /// The JSON text of every analytics batch received, in order of arrival.
    std::vector<std::string> CollectedBatches();

private:
    Database database;
    Profiles profiles;
    Collector collector;
    Receipts receipts;
    LoopbackServer server;  // last, so that it stops before what it serves
};

}  // namespace Sandbox
