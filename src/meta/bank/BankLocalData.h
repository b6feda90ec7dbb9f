#pragma once

#include "engine/scene/Template.h"
#include "meta/economy/EconomyData.h"
#include "meta/economy/InAppBundleConfig.h"

namespace Quarn::Pellando {

class PurchaseProgressData;
struct BankConfig;

/// Lays out the goods of one bank file as the entries of a shelf.
class BankLocalData {
public:
    BankLocalData(const JsonBankData& bank, Engine::Object& container) : bank(bank), container(container) {}

    /// Leaves out those that the player has bought as often as allowed.
    void CreatePacks() const;
    /// Leaves out no-ads, which has an entry of its own kind.
    void CreateItems() const;

private:
    bool IsSoldOut(const Pack& pack) const;
    const Engine::Template& TemplateFor(BankSkinType skin) const;
    std::optional<BundleType> BundleToSell(const std::string& productId) const;

    Engine::Injected<BankConfig> bankConfig;
    Engine::Injected<InAppBundleConfig> inAppBundleConfig;
    Engine::Injected<PurchaseProgressData> purchaseProgressData;
    const JsonBankData& bank;
    Engine::Object& container;
};

}  // namespace Quarn::Pellando
