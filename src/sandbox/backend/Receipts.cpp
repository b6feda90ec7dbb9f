#include "sandbox/backend/Receipts.h"

#include "sandbox/backend/Database.h"
#include "sandbox/store/Signature.h"

#include <nlohmann/json.hpp>

namespace Sandbox {

namespace {

/// The receipt's transaction id, if the store has signed for just that transaction.
std::optional<std::string> GenuineIdOf(const Json& receipt) {
    const auto id = receipt.at("purchaseId").get<std::string>();
    const auto purchase = receipt.at("vendorResponse").get<std::string>();
    if (receipt.at("signatureEncoded") != SignatureOf(purchase) || Json::parse(purchase).at("orderId") != id) {
        return std::nullopt;
    }
    return id;
}

}  // namespace

Receipts::Receipts(Database& database) : database(database) {
    database.Define("CREATE TABLE IF NOT EXISTS consumed (transactionId TEXT PRIMARY KEY, profileId TEXT)");
}

Routes Receipts::GetRoutes() {
    return {{Method::Post, "/iap/v1/receipt", std::bind_front(&Receipts::Verify, this)},
            {Method::Post, "/iap/v2/consume", std::bind_front(&Receipts::Consume, this)}};
}

Answer Receipts::Verify(const Request& request) {
    const auto id = GenuineIdOf(request.Body());
    if (!id) {
        return Json{{"status", "invalid"}};
    }
    const bool isConsumed = !database.Run("SELECT 1 FROM consumed WHERE transactionId = ?", {*id}).empty();
    return Json{{"status", isConsumed ? "fulfilled" : "paid"}};
}

Answer Receipts::Consume(const Request& request) {
    const auto id = GenuineIdOf(request.Body());
    if (!id) {
        return Answer::Text("invalid");
    }
    database.Run("INSERT OR IGNORE INTO consumed VALUES (?, ?)", {*id, request.Query("userId")});
    return Answer::Text("fulfilled");
}

}  // namespace Sandbox
