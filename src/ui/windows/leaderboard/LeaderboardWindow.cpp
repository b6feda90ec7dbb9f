/*
 * Opens on the list behind the type button, then on each update shows either the rows or one
 * notice.
 */
#include "ui/windows/leaderboard/LeaderboardWindow.h"

#include "meta/leaderboard/RequestAndSaver.h"
#include "meta/leaderboard/SwitcherButtons.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(LeaderboardWindow);

void LeaderboardWindow::SetInitialList() {
    typeButton->Click();
}

void LeaderboardWindow::Update() {
    // The switcher's two choices pick the list. Exactly one object ends up active: a list gives
    // the rows or the empty notice, no list gives the loading or the unreachable notice.
    const auto list = leaderboardContainer->GetLeaderboard(switcher->type, switcher->regionType);
    rows->SetActive(list && !list->top.empty());
    emptyNotice->SetActive(list && list->top.empty());
    loadingNotice->SetActive(!list && requests->IsFetching());
    unreachableNotice->SetActive(!list && !requests->IsFetching());
}

}  // namespace Quarn::Pellando
