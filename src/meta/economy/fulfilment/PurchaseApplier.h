#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class CurrencyProgressData;
class EconomyFiles;
class GameHelpersProgressData;
class GameRewardsToAnimateAtMenu;
class PurchaseProgressData;
class UserProfileDataSaver;
struct ApplyPurchaseSignal;
struct Item;
struct ItemList;
struct Offer;
struct Pack;

/// Hands out what a verified purchase holds. The goods and the transaction's id are stored in one commit, so that
/// neither a crash nor a transaction that comes back can grant a purchase twice or not at all.
class PurchaseApplier : public Engine::Component {
    void OnEnable() override;
    void OnApplyPurchase(const ApplyPurchaseSignal& request);
    void Apply(const Pack& pack, const ApplyPurchaseSignal& request);
    void Apply(const Item& item, const ApplyPurchaseSignal& request);
    void Apply(const Offer& offer, const ApplyPurchaseSignal& request);
    void Grant(std::span<const ItemList> goods, const std::string& productId, std::string_view key);
    void AddSoftCurrency(int count, const std::string& productId, std::string_view key);
    void OnCompletePurchasing(const ApplyPurchaseSignal& request);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<EconomyFiles> economyFiles;
    Engine::Injected<CurrencyProgressData> currencyProgressData;
    Engine::Injected<GameHelpersProgressData> gameHelpersProgressData;
    Engine::Injected<PurchaseProgressData> purchaseProgressData;
    Engine::Injected<UserProfileDataSaver> dataSaver;
    Engine::Injected<GameRewardsToAnimateAtMenu> rewardsToAnimate;

    ENGINE_FIELDS(PurchaseApplier, (Engine::Component));
};

}  // namespace Quarn::Pellando
