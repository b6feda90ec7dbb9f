/*
 * Fills the task list when it opens and plays what has changed since the last build. The item
 * built last gets a row of its own that is ticked off and folded away; after that, the rows it
 * unlocked appear and the buttons come alive. Meanwhile the bar glides from the previous progress
 * to the present one, or, if all is built, to the full mark, where the chest is called and the
 * list closes. The star counter of the HUD is raised above the list while it is open.
 */
#include "ui/windows/locations/TasksWindow.h"

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/Container.h"
#include "engine/inject/SignalBus.h"
#include "foundation/economy/RewardData.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "ui/views/StarViewSortConfig.h"
#include "ui/windows/locations/LocationsWindow.h"
#include "ui/windows/locations/ProgressBar.h"
#include "ui/windows/locations/TaskItem.h"
#include "ui/windows/menu/CommonHUDWindow.h"
#include "velto/common/updates/CoroutineHost.h"
#include "velto/gui/windows/WindowShower.h"

#include <algorithm>

namespace Quarn::Pellando {

ENGINE_COMPONENT(TasksWindow);

void TasksWindow::Initialize() {
    WindowBase::Initialize();
    LiftStarCounter();
    auto* locations = windowsContainer->TryGetWindow<LocationsWindow>();
    if (locations && locations->CurrentLocation()) {
        // Taking the item also clears it, so a list that is opened again does not tick the same
        // task off twice.
        Fill(*locations->CurrentLocation(), locations->TakeLastBuiltItem());
        ShowProgress(*locations->CurrentLocation());
    }
}

void TasksWindow::Close() {
    // Undoes LiftStarCounter. The canvas is null if there was no HUD to lift it from.
    if (starsCanvas) {
        starsCanvas->SetOverrideSorting(false);
        starsCanvas->RequireComponent<Engine::Button>().SetEnabled(true);
    }
    WindowBase::Close();
    // A build in progress waits for this signal before it closes the menu, so it is fired on each
    // way of closing the list.
    signalBus->Fire<CloseTaskWindowSignal>();
}

void TasksWindow::LiftStarCounter() {
    if (const auto* hud = windowsContainer->TryGetWindow<CommonHUDWindow>()) {
        starsCanvas = hud->StarsView().RequireComponent<Engine::Canvas>();
        starsCanvas->SetSortingOrder(starViewSortConfig->sortingOrder);
        starsCanvas->SetOverrideSorting(true);
        starsCanvas->RequireComponent<Engine::Button>().SetEnabled(false);  // it would take taps through every cover
    }
}

void TasksWindow::Fill(const Location& location, ILocationItem* lastBuiltItem) {
    if (lastBuiltItem) {
        AddRow(*lastBuiltItem, false).MarkAsBuiltAndHide([this] { ShowNextItems(); });
    }
    std::vector<ILocationItem*> unlocked;
    for (ILocationItem* item : location.AvailableItems()) {
        // An available item that requires the one just built was unlocked by it. If item 2 was
        // built last, one that requires 2 is held back for its entrance, while one that requires
        // only item 1 gets a visible row at once.
        if (std::ranges::count(item->RequiredItems(), lastBuiltItem) > 0) {
            unlocked.push_back(item);
        } else {
            AddRow(*item, false);
        }
    }
    for (ILocationItem* item : unlocked) {
        signalBus->Fire(LocationItemBecameAvailableSignal{item->AnalyticsId()});
        nextItems.emplace_back(AddRow(*item, true));
    }
    // With a row to tick off, the buttons wait for ShowNextItems, which is called when that row
    // has folded away. Otherwise nothing moves and they can take taps now.
    if (!lastBuiltItem) {
        MakeRowsReady();
    }
}

TaskItem& TasksWindow::AddRow(ILocationItem& item, bool isWaiting) {
    TaskItem& row = *taskItems.emplace_back(taskItemFactory->Create(*content));
    row.SetItem(item, isWaiting);
    return row;
}

void TasksWindow::ShowNextItems() {
    for (const auto& row : nextItems) {
        row->Show();
    }
    soundPlayer->Play(SoundEventType::ui_task_move_up);
    MakeRowsReady();
}

void TasksWindow::MakeRowsReady() {
    for (const auto& row : taskItems) {
        row->Ready();
    }
}

void TasksWindow::ShowProgress(Location& location) {
    const float previous = location.PreviousProgress();
    const float progress = location.Progress();
    progressBar->SetProgressImmediate(previous);
    // Checked before any comparison with the previous progress, so a finished location leads to
    // the chest even when the bar has nothing new to show.
    if (location.AllItemsBuilt()) {
        soundPlayer->PlayLoop(SoundEventType::ui_progress_bar_full);
        FillUpToTheChest(location.RewardsData());
    } else if (progress != previous) {
        soundPlayer->PlayLoop(SoundEventType::ui_progress_bar_loop);
        progressBar->SetProgress(progress, [this] { soundPlayer->StopLoop(); });
    }
}

void TasksWindow::FillUpToTheChest(std::shared_ptr<const LocationRewardData> rewards) {
    // On the host, so that a list closed while its bar fills still brings the chest when the bar would be full.
    // What the scene owns is reached only while the scene is there.
    const std::shared_ptr<ExtendedSoundPlayer> jinglePlayer = scope->Create<ExtendedSoundPlayer>();
    // Captures no `this`, because the window may be gone when it runs. The jingle player is held
    // by the closure itself, and the window by a handle that is tested before use.
    const auto showChest = [bus = &*signalBus, jinglePlayer, rewards, window = Engine::Handle<TasksWindow>(this)] {
        bus->Fire(ShowLocationCompleteRewardsSignal{rewards});
        jinglePlayer->Play(SoundEventType::jingle_location_complete);
        // The player may have closed the list during the glide; closing it again would fire
        // CloseTaskWindowSignal a second time.
        if (window && window->CurrentState() < Velto::GUI::WindowState::Closing) {
            window->Close();
        }
    };
    coroutineHost->Launch(progressBar->Glide(1).OnComplete(scope->Guard(showChest)));
}

}  // namespace Quarn::Pellando
