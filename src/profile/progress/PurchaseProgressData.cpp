/*
 * Keeps a bounded record of granted transactions and stores it by hand beside the mapped purchase
 * fields. Reading sends the present list and the older map by product through NoteGrant, which
 * drops duplicates; writing produces the present list alone, so an older profile changes over when
 * it is next written.
 */
#include "profile/progress/PurchaseProgressData.h"

#include <fmt/format.h>

namespace Quarn::Pellando {

namespace {

constexpr std::string_view GrantedTransactionsKey = "grantedTransactions";
// Product id to transaction id, kept by earlier versions only until the store had the confirmation.
constexpr std::string_view UnconfirmedGrantsKey = "unconfirmedGrants";

}  // namespace

void PurchaseProgressData::NoteGrant(const std::string& transactionId) {
    // An id that is already known keeps its place and does not become the latest.
    if (!WasGranted(transactionId)) {
        grantedTransactions.push_back(transactionId);
    }
    // With 51 ids the first one goes. Below the bound, end() - GrantsKept would point before the
    // beginning.
    if (grantedTransactions.size() > GrantsKept) {
        grantedTransactions.erase(grantedTransactions.begin(), grantedTransactions.end() - GrantsKept);
    }
}

bool PurchaseProgressData::BringIntoRange() {
    bool wasOut = false;
    for (auto& [productId, pack] : purchasedPacks) {
        // The call is on the right of |=, so the packs after one that was out are still checked.
        wasOut |=
            KeepWithin(fmt::format("BuyCounter of {}", productId), pack.buyCounter, 1, std::numeric_limits<int>::max());
    }
    return wasOut;
}

void PurchaseProgressData::ReadJson(const Engine::JsonReader& in) {
    Engine::ReadFields(in, *this, {GrantedTransactionsKey, UnconfirmedGrantsKey});
    // Through `NoteGrant`, so that a record edited by hand is held to the bound too.
    if (const auto granted = in.Find(GrantedTransactionsKey)) {
        for (const std::string& transactionId : Engine::ReadJson<std::vector<std::string>>(*granted)) {
            NoteGrant(transactionId);
        }
    }
    if (const auto unconfirmed = in.Find(UnconfirmedGrantsKey)) {
        // Ids new to the record join behind the list and so count as the latest.
        for (const auto& [productId, transactionId] :
             Engine::ReadJson<std::map<std::string, std::string>>(*unconfirmed)) {
            NoteGrant(transactionId);
        }
    }
}

void PurchaseProgressData::WriteJson(const Engine::JsonWriter& out) const {
    Engine::WriteFields(out, *this);
    if (!grantedTransactions.empty()) {
        Engine::WriteJson(out.Member(GrantedTransactionsKey), grantedTransactions);
    }
}

}  // namespace Quarn::Pellando
