/*
 * Declares the window that lists the tasks of a location. Its rows are made once, on
 * initialization, and are then driven as a group through the two vectors of handles.
 */
#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class Canvas;
class Container;
class SignalBus;
}  // namespace Engine

namespace Velto::Common {
class CoroutineHost;
}

namespace Quarn::Pellando {

class ExtendedSoundPlayer;
class ExtendedTaskItemFactory;
class ILocationItem;
struct LocationRewardData;
class Location;
class ProgressBar;
class TaskItem;
struct StarViewSortConfig;

/// Lists what can be built now, under the location's progress. A full bar leads to the chest.
class TasksWindow : public Velto::GUI::WindowBase {
public:
    void Initialize() override;
    // Also gives the star counter back to the HUD and tells a waiting build that the list has
    // closed.
    void Close() override;

private:
    void LiftStarCounter();
    // A null last built item means that there is nothing to tick off, and the rows are ready at
    // once.
    void Fill(const Location& location, ILocationItem* lastBuiltItem);
    TaskItem& AddRow(ILocationItem& item, bool isWaiting);
    void ShowNextItems();
    void MakeRowsReady();
    void ShowProgress(Location& location);
    void FillUpToTheChest(std::shared_ptr<const LocationRewardData> rewards);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<ExtendedTaskItemFactory> taskItemFactory;
    Engine::Injected<StarViewSortConfig> starViewSortConfig;
    Engine::Injected<ExtendedSoundPlayer> soundPlayer{"Multiple"};
    Engine::Injected<Velto::Common::CoroutineHost> coroutineHost;
    Engine::Injected<Engine::Container> scope;
    Engine::Handle<ProgressBar> progressBar;
    Engine::Handle<Engine::Object> content;
    // All rows in the order they were added, the ticked one first; the rows in nextItems are here
    // too.
    std::vector<Engine::Handle<TaskItem>> taskItems;
    std::vector<Engine::Handle<TaskItem>> nextItems;  // the rows that the last build unlocked
    Engine::Handle<Engine::Canvas> starsCanvas;

    ENGINE_FIELDS(TasksWindow, (Velto::GUI::WindowBase), progressBar, content);
};

}  // namespace Quarn::Pellando
