/*
 * Copies each announced leaderboard into rows of its own and serves them by index to a recycling
 * list. The first list that arrives initialises the view, and later ones make it reload. Because
 * the rows are a copy, a change to the stored leaderboard shows only after another signal.
 */
#include "engine/canvas/controls/RecyclingList.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/WindowSignals.h"
#include "meta/leaderboard/Cell.h"
#include "velto/backend/leaderboard/LeaderboardData.h"

namespace Quarn::Pellando {

/// Feeds the chosen list to the scrolling view.
class ScrollDataSource : public Engine::Component, public Engine::IListSource {
public:
    int GetItemCount() const override { return static_cast<int>(contactList.size()) + (HasGap() ? 1 : 0); }
    Engine::Object& CreateCell(Engine::Object& parent) override {
        return cellFactory->Create(cell, &parent).GetObject();
    }

    void SetCell(Engine::Object& row, int index) override {
        auto& view = row.RequireComponent<Cell>();
        if (HasGap() && index >= GapIndex) {
            // Past the gap an index is one ahead of its row. With 25 rows there are 26 items:
            // index 19 shows row 19, index 20 is blank, and index 21 shows row 20.
            index == GapIndex ? view.ShowEmpty() : view.Show(contactList.at(static_cast<std::size_t>(index - 1)));
        } else {
            view.Show(contactList.at(static_cast<std::size_t>(index)));
        }
    }

private:
    static constexpr int GapIndex = 20;

    /// A blank row parts the top of a list from the rows around the player, who may come right after it.
    bool HasGap() const { return std::ssize(contactList) > GapIndex; }

    void OnEnable() override { KeepWhileEnabled(signalBus->Subscribe(this, &ScrollDataSource::OnListChange)); }

    void OnListChange(const LeaderboardListChangeSignal& signal) {
        // A tab may announce a list that has not arrived; the rows then stay as they are.
        if (!signal.leaderboardData) {
            return;
        }
        contactList.clear();
        for (const Velto::Backend::TopList& row : signal.leaderboardData->top) {
            contactList.push_back({row.userID, row.rank + 1, row.scores});
        }
        // The exchange returns the old flag, so Initialize runs once, and not before there are
        // rows to show.
        std::exchange(initialised, true) ? list->ReloadData() : list->Initialize(*this);
    }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Cell::Factory> cellFactory;
    Engine::Handle<Engine::RecyclingList> list;
    Engine::Template cell;

    std::vector<PlayerInfo> contactList;
    bool initialised = false;

    ENGINE_FIELDS(ScrollDataSource, (Engine::Component), list, cell);
};

ENGINE_COMPONENT(ScrollDataSource);

}  // namespace Quarn::Pellando
