/*
 * Reports building progress on two scales, single tasks and whole locations, as available,
 * started, refused or complete. Frame-rate collection starts with a build or with the rewards and
 * stops when the matching completion is reported. A location can be finished by either of two
 * signals, so a flag set with the rewards lets just one of them through. The events share the
 * fields filled in by SetData.
 */
#include "analytics/collectors/FpsDataCollector.h"
#include "analytics/reporters/GameReporter.h"
#include "engine/core/Log.h"
#include "foundation/signals/LocationSignals.h"
#include "meta/locations/ILocationItem.h"
#include "profile/progress/LocationProgressData.h"
#include "ui/windows/locations/BuildLocationItemSignal.h"
#include "ui/windows/locations/LocationStateMachine.h"

namespace Quarn::Pellando {

namespace {

// The ids are written out, so reordering the enum does not change what is sent. A type outside the
// table logs a warning and gives -1, and the event still goes out.
int GetLocationId(LocationType type) {
    static const std::map<LocationType, int> ids{
        {LocationType::Castle, 2000},   {LocationType::Reception, 2001}, {LocationType::Pool, 2004},
        {LocationType::Playroom, 2003}, {LocationType::Courtyard, 2002}, {LocationType::Last, 2999},
    };
    if (!ids.contains(type)) {
        Engine::Log::Warning("No location id for locationType {0}", Engine::EnumName(type));
        return -1;
    }
    return ids.at(type);
}

}  // namespace

/// Reports the building of the locations, with the frame rate while the animations played.
class TaskStreamEventReporter : public GameReporter {
    // Sent as the average when the animation was skipped; being negative, it cannot be taken for a
    // measured rate.
    static constexpr int SkippedAnimationFpsAvgVal = -2;

    void SubscribeEvents() override {
        On<LocationItemBecameAvailableSignal>(
            [this](const auto& signal) { Report(SetData("task", signal.analyticsId, "available")); });
        On<NotEnoughStarsToCompleteTaskSignal>(
            [this](const auto& signal) { Report(SetData("task", signal.locationItemAnalyticsId, "no_stars")); });
        On<BuildLocationItemSignal>([this](const auto& signal) {
            const ILocationItem& item = *signal.input.locationItem;
            Report(SetData("task", item.AnalyticsId(), "start", item.Price()));
            // Paired with the stop in the handler of the built signal below.
            fpsDataCollector->StartCollect();
        });
        On<OnLocationItemBuiltSignal>([this](const auto& signal) {
            ReportComplete("task", signal.analyticsId, fpsDataCollector->StopAndGetCollectedData());
        });

        On<NewLocationAvailableSignal>([this] { Report(SetData("location", CurrentLocationId(), "available")); });
        On<RewardsReceivedSignal>([this] {
            needCollectFinishLocationData = true;
            fpsDataCollector->StartCollect();
        });
        On<FinishRebuildingLocationItemsSignal>([this] { TryReportLocationComplete(/*isAnimationSkipped=*/false); });
        On<LocationCompletedSignal>([this] { TryReportLocationComplete(/*isAnimationSkipped=*/true); });
    }

    void TryReportLocationComplete(bool isAnimationSkipped) {
        // Reads and clears the flag in one step: the first completion signal after the rewards
        // gets true and reports, the second gets false. Returning before the collector is touched
        // also leaves a measurement begun for a task running.
        if (!std::exchange(needCollectFinishLocationData, false)) {
            return;
        }
        FpsData fps = fpsDataCollector->StopAndGetCollectedData();
        if (isAnimationSkipped) {
            // Only the average is replaced; the minimum stays as measured.
            fps.avgFps = SkippedAnimationFpsAvgVal;
        }
        ReportComplete("location", CurrentLocationId(), fps);
    }

    void ReportComplete(std::string_view actionType, int actionId, FpsData fps) {
        ReportInfo info = SetData(actionType, actionId, "complete");
        info.SetValue("fps_min", fps.minFps);
        info.SetValue("fps", fps.avgFps);
        Report(info);
    }

    // Only the start of a task passes its price in stars; the other events send 0.
    static ReportInfo SetData(std::string_view actionType, int actionId, std::string_view action, int stars = 0) {
        ReportInfo info;
        info.SetValue("action_type", actionType);
        info.SetValue("action_id", actionId);
        info.SetValue("action", action);
        info.SetValue("stars", stars);
        return info;
    }

    int CurrentLocationId() const { return GetLocationId(currentLocationTypeGetter->Get()); }

    Engine::Injected<FpsDataCollector> fpsDataCollector;
    Engine::Injected<CurrentLocationTypeGetter> currentLocationTypeGetter;
    bool needCollectFinishLocationData = false;  // from the chest to the first of the two signals of completion

    ENGINE_FIELDS(TaskStreamEventReporter, (GameReporter));
};

ENGINE_COMPONENT(TaskStreamEventReporter);

}  // namespace Quarn::Pellando
