/*
 * Keeps a second set of books beside the game, to check that the stored progress is what the
 * player earned, spent and paid for. The constructor reads from the shipped files what a product
 * holds. Listen turns the signals of a running game into entries stamped with their frame, and
 * Killed sorts those into what must be stored and what may be. Audit looks for a way from the last
 * audited books, through the entries, to the stored progress; without one it reports a fault, and
 * either way the stored state becomes the next starting point. Its first call with progress just
 * opens the books.
 */
#include "tests/support/Ledger.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Resources.h"
#include "engine/services/IStore.h"
#include "foundation/economy/InAppItemId.h"
#include "foundation/economy/RewardData.h"
#include "foundation/signals/ApplicationSignals.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/LocationSignals.h"
#include "meta/economy/fulfilment/PurchaseSignals.h"
#include "profile/progress/LevelProgressData.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "tests/playtest/Driver.h"
#include "ui/windows/locations/BuildLocationItemSignal.h"
#include "ui/windows/locations/LocationStateMachine.h"
#include "velto/purchasing/PurchaseData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Testing {

namespace Game = Quarn::Pellando;
using Engine::Json;

namespace {

constexpr std::string_view Coins = "coins";
constexpr std::string_view Stars = "stars";
constexpr std::string_view NoAds = "no-ads";  // 1 once bought: a flag, which a second grant leaves as it is
constexpr std::string_view Lives = "lives";
constexpr std::string_view Streak = "streak";

Json Shipped(const std::string& file) {
    return Json::parse(std::ifstream(Engine::Resources::ShippedRoots().front() / file));
}

std::string HelperName(Game::GameHelper helper) {
    return Engine::EnumName(helper);
}

std::string Describe(const std::map<std::string, int>& books) {
    std::string text;
    for (const auto& [key, value] : books) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", key, value);
    }
    return text;
}

}  // namespace

Ledger::Ledger() {
    const Json lives = Shipped("Configs/LivesConfig.json");
    maxLives = lives.at("maxValue");
    lifeRecovery = lives.at("amountToRecover");
    lifePeriod = std::chrono::seconds(lives.at("delayBetweenRecovering").get<int>());

    // Goods by product id, as the shipped files list them: a pack, else a bank item, else an offer.
    const Json bank = Shipped("Data/Economics/Bank/BANK_v1.json");
    const Json offers = Shipped("Data/Economics/Offers/OFFER_v1.json");
    const auto add = [&](const std::string& product, const Json& list) {
        if (goods.contains(product)) {
            return;
        }
        Books& books = goods[product];
        for (const Json& item : list) {
            const int id = item["id"];
            const int count = item.value("count", 0);
            if (id == Game::InAppItemId::MONEY) {
                books[std::string(Coins)] += count;
            } else if (id == Game::InAppItemId::NOADS) {
                // Kept out of the goods, since it is set and not counted. A product that holds
                // nothing else has empty goods, which CanBeGrantedAgain relies on.
                givesNoAds[product] = true;
            } else if (const auto helper = Game::InAppItemId::GameHelperIdMap.find(id);
                       helper != Game::InAppItemId::GameHelperIdMap.end()) {
                books[HelperName(helper->second)] += count;
            }
        }
    };
    for (const Json& pack : bank["packs"]) {
        const std::string product = pack["packContent"]["price"]["productId"];
        add(product, pack["packContent"]["itemList"]);
        goods[product]["pack " + product] = 1;  // packs count their purchases
    }
    for (const Json& item : bank["items"]) {
        const Json& content = item["itemContent"];
        Json only = Json::object();
        only["id"] = content.value("id", Game::InAppItemId::MONEY);  // as the bank reads it
        only["count"] = content["count"];
        add(content["price"]["productId"], Json::array({only}));
    }
    for (const Json& offer : offers["offers"]) {
        add(offer["offerContent"]["price"]["productId"], offer["offerContent"]["itemList"]);
    }
}

std::uint64_t Ledger::Frame() const {
    return Engine::Clock::Current().Frame();
}

// Resets what belongs to one run of the game, such as the open level and the coins announced for a
// purchase. Entries, payments, grants and books stay, as they have to outlive a relaunch.
void Ledger::Listen(Game::Driver& driver) {
    game = &driver;
    subscriptions.clear();
    purchaseCoins.clear();
    stake = Stake::None;
    isInLevel = false;
    Engine::SignalBus& bus = driver.Resolve<Engine::SignalBus>();

    // The store keeps a payment until the game confirms it, and delivers it again at every start until then.
    subscriptions.push_back(
        driver.Resolve<Engine::IStore>().PurchaseDelivered.Subscribe([this](const Engine::StoreTransaction& payment) {
            // A payment delivered again at a later start is listed once, so Owed names it once.
            if (std::ranges::count(payments, payment.id) == 0) {
                payments.push_back(payment.id);
            }
        }));

    subscriptions.push_back(bus.Subscribe<Game::CurrencyActivitySignal>([this](const auto& signal) {
        if (signal.key == "pack" || signal.key == "item" || signal.key == "offer") {
            // The goods of the purchase hold these coins; they are booked with its grant.
            purchaseCoins[signal.productId] += signal.to - signal.from;
            return;
        }
        if (signal.key == "level") {
            // Paid with the win, and stored with it or not at all.
            const auto win = std::ranges::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
                return entry.frame == Frame() && entry.cause.starts_with("a win");
            });
            // Each win gives the right to one payment, so the count goes down before the test. A
            // payment with no win in its frame is a fault, and falls through to be booked by
            // itself, which keeps the books in step with the coins.
            if (--winsToPay < 0 || win == entries.rend()) {
                Fault(fmt::format("a win paid {} coins, but no level was won", signal.to - signal.from));
            } else {
                win->change[std::string(Coins)] += signal.to - signal.from;
                return;
            }
        }
        Add({.cause = fmt::format("{} coins for \"{}\"", signal.to - signal.from, signal.key),
             .change = {{std::string(Coins), signal.to - signal.from}}});
    }));
    HearLevelEnds(bus);
    subscriptions.push_back(bus.Subscribe<Game::ReceiveLivesSignal>([this](const auto& signal) {
        Add({.cause = fmt::format("{} lives got", signal.amount), .change = {{std::string(Lives), signal.amount}}});
    }));

    // The request and the announcement of a grant may reach the ledger in either order. Requested
    // and Grant each look for what the other has booked in the same frame, so one purchase makes
    // one entry.
    subscriptions.push_back(bus.Subscribe<Game::ApplyPurchaseSignal>(
        [this](const auto& signal) { Requested(signal.purchaseData.transactionId, signal.purchaseData.productId); }));
    subscriptions.push_back(
        bus.Subscribe<Game::PurchasePackSignal>([this](const auto& signal) { Grant("pack", signal.bundleId); }));
    subscriptions.push_back(
        bus.Subscribe<Game::PurchaseCoinsSignal>([this](const auto& signal) { Grant("item", signal.bundleId); }));
    subscriptions.push_back(
        bus.Subscribe<Game::PurchaseOffersSignal>([this](const auto& signal) { Grant("offer", signal.bundleId); }));

    subscriptions.push_back(bus.Subscribe<Game::GameHelperBuySignal>([this](const auto& signal) {
        Add({.cause = fmt::format("{} {} bought", signal.buyCount, HelperName(signal.gameHelper)),
             .change = {{HelperName(signal.gameHelper), signal.buyCount}}});
    }));
    subscriptions.push_back(bus.Subscribe<Game::BoosterActivatedSignal>([this](const auto& signal) {
        Add({.cause = HelperName(signal.boosterType) + " used", .change = {{HelperName(signal.boosterType), -1}}});
    }));
    subscriptions.push_back(bus.Subscribe<Game::AfterPreboostersApplyingSignal>([this](const auto& signal) {
        for (const Game::GameHelper helper : signal.activatedPreboosters) {
            Add({.cause = HelperName(helper) + " used", .change = {{HelperName(helper), -1}}});
        }
    }));

    subscriptions.push_back(bus.Subscribe<Game::BuildLocationItemSignal>([this](const auto& signal) {
        Add({.cause = fmt::format("an item built for {} stars", signal.input.price),
             .change = {{std::string(Stars), -signal.input.price}}});
    }));
    subscriptions.push_back(bus.Subscribe<Game::RewardsDataSet>([this](const auto& signal) {
        // Parts are held as pairs such as ["stars", 2] until the chest is received; a new set
        // replaces one that was not.
        chest = Json::array();
        for (const auto& part : signal.rewardsData->Rewards()) {
            // Coins are announced as they are paid, like every other coin.
            if (part->Type() == Game::RewardType::Resource &&
                static_cast<const Game::ResourceRewardPart&>(*part).resourceType == Game::ResourceType::Star) {
                chest.push_back({std::string(Stars), part->amount});
            } else if (part->Type() == Game::RewardType::Bonus) {
                chest.push_back({HelperName(static_cast<const Game::BonusRewardPart&>(*part).bonusType), part->amount});
            }
        }
    }));
    subscriptions.push_back(bus.Subscribe<Game::RewardsReceivedSignal>([this](const auto&) {
        Entry entry{.cause = "a chest"};
        for (const Json& part : chest) {
            if (part[1].get<int>() > 0) {
                entry.change[part[0].get<std::string>()] += part[1].get<int>();
            }
        }
        chest = Json::array();
        Add(std::move(entry));
    }));
}

// The stake says what a level can still cost. Open means that its life is at risk, Pledged that
// the life was booked as gone in the background, and None that there is no life to lose. isInLevel
// is kept apart from it, since a level may run with no life at stake.
void Ledger::HearLevelEnds(Engine::SignalBus& bus) {
    subscriptions.push_back(bus.Subscribe<Game::LevelSpawnBeginSignal>([this] {
        stake = Stake::Open;
        isInLevel = true;
    }));
    // The gameplay tutorial's level is first heard of as it loads, and has no life at stake.
    subscriptions.push_back(bus.Subscribe<Game::LevelLoadSignal>([this] { isInLevel = true; }));
    subscriptions.push_back(bus.Subscribe<Game::LevelSaveResultSignal>([this](const auto& result) {
        if (!result.isSuccess) {
            Lost("a level lost", /*endsStreak=*/true);
            return;
        }
        ++winsToPay;
        stake = Stake::None;
        isInLevel = false;
        const int stars = game->Resolve<Game::LevelSettingsConfig>().starReward;
        // Heard before the win changes anything: the win that unlocks the streak does not count.
        const int streak = game->Resolve<Game::LevelProgressData>().streakVictoryLocked ? 0 : 1;
        // The cause has to begin with "a win", because the handler of the level's coins finds the
        // entry by it.
        Add({.cause = fmt::format("a win, for {} stars and a streak {} higher", stars, streak),
             .change = {{std::string(Stars), stars}, {std::string(Streak), streak}}});
    }));
    subscriptions.push_back(
        bus.Subscribe<Game::LevelManualRestartSignal>([this] { Lost("a restart", /*endsStreak=*/true); }));
    subscriptions.push_back(bus.Subscribe<Game::GoToMetaSignal>([this](const auto& signal) {
        // Only a leave from play ends the streak; whatever else clears an unsettled level away costs its life.
        if (signal.onPlaying || stake == Stake::Open) {
            Lost(signal.onPlaying ? "a leave" : "a level cleared away", signal.onPlaying);
        }
        isInLevel = false;
    }));
    // A quit in the middle of a level is a leave. Its life may be pledged already.
    subscriptions.push_back(bus.Subscribe<Game::ApplicationQuitSignal>([this] {
        if (isInLevel) {
            Lost("a quit in a level", /*endsStreak=*/true);
        }
    }));
    subscriptions.push_back(bus.Subscribe<Game::AppSoftLockedSignal>([this](const auto& signal) {
        // Both branches test the stake, so a lock announced twice takes one life, and an unlock
        // gives a life back only if one was pledged.
        if (signal.hasSoftLocked && stake == Stake::Open) {
            stake = Stake::Pledged;
            Add({.cause = "a life pledged in the background", .change = {{std::string(Lives), -1}}});
        } else if (!signal.hasSoftLocked && stake == Stake::Pledged) {
            stake = Stake::Open;
            Add({.cause = "the pledged life back", .change = {{std::string(Lives), 1}}});
        }
    }));
}

// Settles the level in play. A life goes only if the stake is Open; a pledged one has been booked
// before. Clearing the stake here keeps a later signal about the same level, such as the way back
// to the menu, from taking another.
void Ledger::Lost(const std::string& how, bool endsStreak) {
    Entry entry{.cause = how};
    if (stake == Stake::Open) {
        entry.change[std::string(Lives)] = -1;
        entry.cause += ", for a life";
    }
    if (endsStreak) {
        entry.streak = 0;
        entry.cause += " and the streak";
    }
    stake = Stake::None;
    isInLevel = false;
    if (!entry.change.empty() || entry.streak) {
        Add(std::move(entry));
    }
}

// Books what a payment should bring, before or after the grant itself is heard. The entry is
// tentative until Grant confirms it in the same frame. If that frame passes with neither a grant
// nor a kill, Killed and Audit leave the entry out of account.
void Ledger::Requested(const std::string& transaction, const std::string& product) {
    const auto found = goods.find(product);
    if (found == goods.end()) {
        Fault(fmt::format("{} is to be granted, but the shipped files sell no such product", product));
        return;
    }
    // The applier may have heard the request first and granted it already.
    for (Entry& entry : entries) {
        if (entry.frame == Frame() && entry.product == product && entry.transaction.empty() && !entry.isTentative) {
            Link(entry, transaction);
            return;
        }
    }
    // Else its goods may be stored before the grant is announced, and a kill in between leaves them unannounced.
    Add({.cause = "perhaps the goods of " + product,
         .change = found->second,
         .transaction = transaction,
         .product = product,
         .grantsNoAds = givesNoAds.contains(product),
         .isTentative = true});
}

void Ledger::Grant(const std::string& kind, const std::string& product) {
    const Books change = goods.contains(product) ? goods.at(product) : Books{};
    const int coins = change.contains(std::string(Coins)) ? change.at(std::string(Coins)) : 0;
    // The coins gathered from the signals since the last grant of this product must equal its
    // shipped count: 1000 announced for a pack of 1000 passes, 900 does not. A product without
    // coins compares 0 with 0.
    if (purchaseCoins[product] != coins) {
        Fault(fmt::format("{} announced {} coins, but it holds {}", product, purchaseCoins[product], coins));
    }
    purchaseCoins.erase(product);
    const std::string cause = fmt::format("the {} {} granted", kind, product);
    for (Entry& entry : entries) {
        if (entry.isTentative && entry.frame == Frame() && entry.product == product) {
            entry.isTentative = false;
            entry.cause = cause;
            Link(entry, entry.transaction);
            return;
        }
    }
    Add({.cause = cause, .change = change, .product = product, .grantsNoAds = givesNoAds.contains(product)});
}

void Ledger::Link(Entry& entry, const std::string& transaction) {
    entry.transaction = transaction;
    // Checked before the transaction joins the list below, or it would be found as its own
    // duplicate.
    if (std::ranges::count(granted, transaction) > 0 && !CanBeGrantedAgain(entry.product)) {
        Fault(fmt::format("the payment {} of {} was granted twice", transaction, entry.product));
    }
    if (std::ranges::count(payments, transaction) == 0) {
        Fault(fmt::format("{} was granted for {}, which the store never took", entry.product, transaction));
    }
    granted.push_back(transaction);
}

// Goods beyond the flag would be handed out twice, so a product qualifies just when no-ads is its
// sole content. The product must be among the shipped goods, or at() throws; Requested has made
// sure of that before an entry gets a transaction.
bool Ledger::CanBeGrantedAgain(const std::string& product) const {
    // A flag set twice is set once: the store delivers what the player owns again when asked to restore.
    return goods.at(product).empty() && givesNoAds.contains(product);
}

void Ledger::Add(Entry entry) {
    entry.frame = Frame();
    // The first life to go starts the clock of recovery. Later losses leave it alone, since Audit
    // counts periods from the earliest one.
    if (entry.change.contains(std::string(Lives)) && entry.change.at(std::string(Lives)) < 0 && !shortOfLivesSince) {
        shortOfLivesSince = Engine::UtcNow();
    }
    Engine::Log::Info("The ledger books {} in frame {}", entry.cause, entry.frame);
    entries.push_back(std::move(entry));
}

void Ledger::Fault(std::string fault) {
    faults.push_back(std::move(fault));
}

// The handlers go before the pointer that they use; entries stay for the next audit.
void Ledger::StopListening() {
    subscriptions.clear();
    game = nullptr;
}

// Sorts the entries by the frame in which the game was killed. For a kill in frame 120, what was
// booked in 119 must be stored, what was booked in 120 may be, and later entries are dropped. A
// tentative entry of 119 is dropped too, while one of 120 stays in question, as its goods can have
// been stored before the grant was announced.
void Ledger::Killed(std::uint64_t frame) {
    std::vector<Entry> kept;
    for (Entry& entry : entries) {
        if (entry.frame < frame) {
            if (!entry.isTentative) {  // a request that its frame did not grant
                kept.push_back(std::move(entry));
            }
            continue;
        }
        // Until an audit finds them stored, the goods of that frame may come again with the payment.
        if (!entry.isTentative) {
            std::erase(granted, entry.transaction);
        }
        if (entry.frame == frame) {
            entry.isTentative = false;
            inFlight.push_back(std::move(entry));
        }
    }
    entries = std::move(kept);
    // Half-done work of the dead run must not count in the next: a win may have lost its pay with
    // the kill.
    winsToPay = 0;
    stake = Stake::None;  // a kill costs the level in play nothing
    isInLevel = false;
    chest = Json::array();
}

std::vector<std::string> Ledger::Audit(const Json& progress) {
    // Faults are handed over and cleared, so one audit reports them and the next does not.
    std::vector<std::string> found = std::exchange(faults, {});
    if (progress.is_null()) {
        return found;
    }
    const Books stored = BooksOf(progress);
    if (!books) {
        books = stored;
        entries.clear();
        lastAudit = Engine::UtcNow();
        if (stored.at(std::string(Lives)) < maxLives) {
            // Set back far enough to allow a full refill: with 5 lives at most and 30 minutes for
            // each, two and a half hours.
            shortOfLivesSince = lastAudit - maxLives * lifePeriod;  // since when, only the game knows
        }
        return found;
    }
    const auto clean = [](Books books) { return Cleaned(std::move(books)); };
    const auto apply = [this](const Books& books, const std::vector<const Entry*>& changes, int recoveries = 0) {
        return Applied(books, changes, recoveries);
    };
    // A life comes back for each period that has passed since one first went.
    const Engine::UtcTime now = Engine::UtcNow();
    // Two seconds of slack cover a life that comes back at the edge of a period. With periods of
    // 1800 seconds, 3599 passed seconds count as 3601 and give 2 periods, not 1.
    const int periods =
        shortOfLivesSince ? static_cast<int>((now - *shortOfLivesSince + std::chrono::seconds(2)) / lifePeriod) : 0;
    const int mostRecoveries = std::clamp(periods, 0, maxLives);  // none while the clock stands before it

    std::vector<const Entry*> certain;
    for (const Entry& entry : entries) {
        if (!entry.isTentative) {
            certain.push_back(&entry);
        }
    }
    // What the frame of a kill did is there wholly, in part or not at all, commit by commit.
    const std::size_t choices = std::min<std::size_t>(inFlight.size(), 12);
    std::optional<std::uint32_t> explained;
    int recovered = 0;
    // Bit n of the subset stands for inFlight[n]: 5, binary 101, applies the entries 0 and 2. The
    // search goes from the fewest recoveries and from the empty subset upwards, and stops at the
    // first match.
    for (int recoveries = 0; recoveries <= mostRecoveries && !explained; ++recoveries) {
        for (std::uint32_t subset = 0; subset < (1u << choices) && !explained; ++subset) {
            std::vector<const Entry*> changes = certain;
            for (std::size_t index = 0; index < choices; ++index) {
                if (subset & (1u << index)) {
                    changes.push_back(&inFlight[index]);
                }
            }
            if (apply(*books, changes, recoveries) == clean(stored)) {
                explained = subset;
                recovered = recoveries;
            }
        }
    }
    if (!explained) {
        std::string causes;
        for (const Entry* entry : certain) {
            causes += "; " + entry->cause;
        }
        for (const Entry& entry : inFlight) {
            causes += "; perhaps " + entry.cause;
        }
        found.push_back(fmt::format("the stored progress holds {}, but the books say {} after: {}{}",
                                    Describe(clean(stored)), Describe(apply(*books, certain)),
                                    causes.empty() ? "nothing" : causes.substr(2),
                                    mostRecoveries > 0 ? fmt::format("; up to {} lives back", mostRecoveries) : ""));
    } else {
        for (std::size_t index = 0; index < choices; ++index) {
            const Entry& entry = inFlight[index];
            if (!(*explained & (1u << index)) || entry.transaction.empty()) {
                continue;
            }
            // Stored before the kill, and granted once more after it.
            if (std::ranges::count(granted, entry.transaction) > 0 && !CanBeGrantedAgain(entry.product)) {
                found.push_back(fmt::format("the payment {} of {} was granted twice, across a kill", entry.transaction,
                                            entry.product));
            }
            granted.push_back(entry.transaction);
        }
    }
    if (winsToPay != 0) {
        found.push_back(fmt::format("{} wins without their pay", winsToPay));
        winsToPay = 0;
    }
    if (stored != *books) {
        Engine::Log::Info("The ledger balances at {}", Describe(clean(stored)));
    }
    // The start of a life's period is kept apart from the progress, and may outlast full lives: once lives have
    // been short, a life may come back for each period since, and each that did starts the next.
    const int lives = stored.contains(std::string(Lives)) ? stored.at(std::string(Lives)) : maxLives;
    // Moves on by the periods used up and not to the present. With three periods gone and one life
    // back, two more lives may still come back by the next audit.
    if (shortOfLivesSince) {
        *shortOfLivesSince += recovered * lifePeriod;
    } else if (lives < maxLives) {
        shortOfLivesSince = lastAudit;  // the life can have gone at any time since
    }
    lastAudit = now;
    // Taken over even when the books did not balance, so that one difference is reported once and
    // does not spoil the audits after it.
    books = stored;
    entries.clear();
    inFlight.clear();
    return found;
}

// Payments that the store delivered and the game has not granted. A grant cut off by a kill counts
// as owed until Audit finds its goods stored.
std::vector<std::string> Ledger::Owed() const {
    std::vector<std::string> owed;
    std::ranges::copy_if(payments, std::back_inserter(owed),
                         [&](const std::string& payment) { return std::ranges::count(granted, payment) == 0; });
    return owed;
}

// Works on a copy and books in order: the changes first, then the recovered lives. Lives are
// clamped after each step and not at the end: from 5 of 5, a life got and then a life lost leave
// 4, while their sum would leave 5.
Ledger::Books Ledger::Applied(Books books, const std::vector<const Entry*>& changes, int recoveries) const {
    // Lives stay between none and the most, whatever changes them.
    const auto clampLives = [&] {
        int& lives = books[std::string(Lives)];
        lives = std::clamp(lives, 0, maxLives);
    };
    for (const Entry* entry : changes) {
        if (entry->streak) {
            books[std::string(Streak)] = *entry->streak;
        }
        for (const auto& [key, amount] : entry->change) {
            books[key] += amount;
        }
        if (entry->grantsNoAds) {
            books[std::string(NoAds)] = 1;
        }
        if (entry->change.contains(std::string(Lives))) {
            clampLives();
        }
    }
    for (int recovery = 0; recovery < recoveries; ++recovery) {
        books[std::string(Lives)] += lifeRecovery;
        clampLives();
    }
    return Cleaned(std::move(books));
}

// A key that is missing and a key that holds 0 must compare equal, since a helper that is out of
// stock may be listed on one side and not on the other. Coins are kept even at 0, so the reports
// still show them.
Ledger::Books Ledger::Cleaned(Books books) {
    std::erase_if(books, [](const auto& item) { return item.second == 0 && item.first != Coins; });
    return books;
}

// Translates the progress into the keys that the entries use. The parts read by [] have to be
// there, as looking up a missing key that way in a const Json is undefined.
Ledger::Books Ledger::BooksOf(const Json& progress) {
    Books books{{std::string(Coins), progress["CurrencyProgressData"]["currencies"]["Soft"]["value"]},
                {std::string(Stars), progress["ResourcesProgressData"]["resources"]["Star"]["value"]},
                {std::string(Lives), progress["ResourcesProgressData"]["resources"]["Life"]["value"]},
                {std::string(Streak), progress["LevelProgressData"]["victoryStreak"]}};
    for (const auto& [name, stock] : progress["GameHelpersProgressData"]["gameHelpers"].items()) {
        books[name] = stock["value"];
    }
    const Json& purchases = progress["PurchaseProgressData"];
    books[std::string(NoAds)] = purchases.value("noAds", false) ? 1 : 0;
    if (const Json* packs = purchases.contains("purchasedPacks") ? &purchases["purchasedPacks"] : nullptr;
        packs && packs->is_object()) {
        for (const auto& [product, pack] : packs->items()) {
            // The counter is read under either spelling; a pack listed without one counts as
            // bought once.
            books["pack " + product] = pack.value("BuyCounter", pack.value("buyCounter", 1));
        }
    }
    return books;
}

}  // namespace Testing
