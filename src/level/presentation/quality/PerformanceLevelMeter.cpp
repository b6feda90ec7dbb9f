/*
 * Picks a quality level by testing a table of requirements against the device's hardware or a
 * measured frame rate. The sampling routine registers this object with the updater, which feeds
 * the two counters until the wait is over, and then turns their ratio into a level. That level is
 * applied and, if it was really measured, stored.
 */
#include "level/presentation/quality/PerformanceLevelMeter.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"

namespace Quarn::Pellando {
namespace {

/// What a level asks of a device.
struct Requirement {
    QualityLevel level;
    int cores;
    int memoryMegabytes;
    double framesPerSecondToExceed;
};

// Ordered from the most demanding down, since the first entry that is met wins. A device with 8
// cores and 3000 MB misses High by its memory and gets Medium.
constexpr Requirement Requirements[] = {{QualityLevel::High, 8, 4000, 60}, {QualityLevel::Medium, 4, 2000, 30}};

constexpr int SamplingFrameRate = 120;

QualityLevel BestLevelWhere(auto isMet) {
    const auto* found = std::ranges::find_if(Requirements, isMet);
    return found == std::end(Requirements) ? QualityLevel::Low : found->level;
}

}  // namespace

QualityLevel PerformanceLevelMeter::GetDevicePerformance() const {
    Engine::Log::Info("Device Info: cores: {0}, ram: {1}", device->processorCount, device->memoryMegabytes);
    return BestLevelWhere([this](const Requirement& needed) {
        return device->processorCount >= needed.cores && device->memoryMegabytes >= needed.memoryMegabytes;
    });
}

Engine::Routine PerformanceLevelMeter::SamplePerformanceAndApplyQuality(float seconds) {
    Engine::Log::Info("Sample performance for {0} seconds", seconds);
    // The cap must lie above 60, or no device could exceed the rate that High asks for. SetLevel
    // replaces it afterwards.
    application->SetTargetFrameRate(SamplingFrameRate);
    updater->Register(*this);
    co_await Engine::RealSeconds(seconds);
    updater->Unregister(*this);
    co_await Engine::NextFrame();

    if (sampleFrameTime <= 0) {
        // The game was paused throughout, which says nothing about its speed.
        qualityLevelApplier->SetLevel(GetDevicePerformance(), false);
        co_return;
    }
    const double fps = sampleFrames / sampleFrameTime;
    Engine::Log::Info("Sampling results: {0} = {1} / {2}", fps, sampleFrameTime, sampleFrames);
    // 300 frames in 6 seconds make 50, which gives Medium. The comparison is strict, so exactly 60
    // is Medium as well.
    const QualityLevel level =
        BestLevelWhere([fps](const Requirement& needed) { return fps > needed.framesPerSecondToExceed; });
    qualityLevelApplier->SetLevel(level, false);
    preferences->SetInt(GraphicValues::QualityKey, static_cast<int>(level));
}

void PerformanceLevelMeter::UpdateManually(float deltaTime) {
    ++sampleFrames;
    sampleFrameTime += deltaTime;
}

}  // namespace Quarn::Pellando
