#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {
class Driver;
}

namespace Testing {

/// Keeps the books of what the player owns, from what the game announces as it happens: a win's pay, a purchase's
/// goods, a spend, a chest, a level's end. Coins, stars, helpers, no-ads, the packs' counts, lives and the victory
/// streak may change only by those amounts, and each payment is granted once, so a double grant, a lost grant and a
/// lost save all show as books that disagree with the stored progress. The goods of a purchase are read from the
/// shipped economy files, not from what the game says it granted. A level's end is one entry, whose lives, streak
/// and pay are stored together or not at all. Lives also come back with the clock: at most one for each period that
/// can have passed since they were first short.
class Ledger {
public:
    Ledger();

    /// Listens to a game that has just been made, before its first frame, so that it hears what the start grants.
    void Listen(Quarn::Pellando::Driver& game);

    /// Before the game that it listens to goes.
    void StopListening();

    /// The game lost its disk at that frame, as at a kill, and is about to start again: what that frame did may have
    /// been stored or not, and what came after was not. The store keeps its payments apart, so they stay owed.
    void Killed(std::uint64_t frame);

    /// Compares the stored progress with the books and takes it as the new opening; answers each disagreement.
    /// The first audit opens the books.
    std::vector<std::string> Audit(const Engine::Json& progress);

    /// Payments that the store has taken and whose goods are not stored.
    std::vector<std::string> Owed() const;

private:
    // "coins", "stars", "lives", "streak", each helper by name, "no-ads", each pack's count
    using Books = std::map<std::string, int>;

    /// Whether the level in play may still cost a life: it spawned, and no end has settled it; or the game is in
    /// the background, where the life is held as a pledge.
    enum class Stake { None, Open, Pledged };

    struct Entry {
        std::string cause;
        std::uint64_t frame = 0;
        Books change;
        std::optional<int> streak;  // what the streak is set to, before the change
        std::string transaction;    // of a grant, once its purchase is known
        std::string product;
        bool grantsNoAds = false;
        bool isTentative = false;  // a purchase asked for, whose grant is not announced yet
    };

    bool CanBeGrantedAgain(const std::string& product) const;
    void HearLevelEnds(Engine::SignalBus& bus);
    /// A level ends in any way but a win: it costs the life at stake, and perhaps the streak.
    void Lost(const std::string& how, bool endsStreak);
    Books Applied(Books books, const std::vector<const Entry*>& changes, int recoveries) const;
    static Books Cleaned(Books books);
    static Books BooksOf(const Engine::Json& progress);
    void Add(Entry entry);
    void Fault(std::string fault);
    void Requested(const std::string& transaction, const std::string& product);
    void Grant(const std::string& kind, const std::string& product);
    void Link(Entry& entry, const std::string& transaction);
    std::uint64_t Frame() const;

    std::map<std::string, Books> goods;  // by product id, from the shipped bank and offers
    std::map<std::string, bool> givesNoAds;
    std::optional<Books> books;
    std::vector<Entry> entries;   // since the last audit
    std::vector<Entry> inFlight;  // made in the frame of a kill, stored or not
    std::vector<std::string> faults;
    std::vector<std::string> payments;         // transactions, as the store first delivered them
    std::vector<std::string> granted;          // transactions whose goods are stored or on the way
    std::map<std::string, int> purchaseCoins;  // announced this frame, by product
    int winsToPay = 0;
    Stake stake = Stake::None;
    bool isInLevel = false;  // a level is in play, whose quit ends the streak
    int maxLives = 0;
    int lifeRecovery = 0;                              // lives a period
    std::chrono::seconds lifePeriod{};                 // as the shipped lives config says
    std::optional<Engine::UtcTime> shortOfLivesSince;  // the earliest that a life can have gone
    Engine::UtcTime lastAudit{};
    Engine::Json chest;  // the rewards of the chest on show
    Quarn::Pellando::Driver* game = nullptr;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Testing
