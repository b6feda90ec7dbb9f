#pragma once

#include "engine/core/Routine.h"
#include "level/presentation/quality/QualityLevelApplier.h"
#include "velto/common/updates/IUpdater.h"

namespace Engine {
class Preferences;
struct Device;
}  // namespace Engine

namespace Quarn::Pellando {

namespace GraphicValues {
/// The preference that holds the measured quality level.
inline constexpr const char* QualityKey = "current_quality";
}  // namespace GraphicValues

/// Finds the quality level that suits the device, from its hardware or from its frame rate.
class PerformanceLevelMeter : public Velto::Common::IRegularUpdatable {
public:
    QualityLevel GetDevicePerformance() const;
    QualityLevel GetDevicePerformanceQualityLevel() const { return GetDevicePerformance(); }

    /// Counts frames for that many real seconds, then applies and stores the level that their rate deserves.
    Engine::Routine SamplePerformanceAndApplyQuality(float seconds);
    void UpdateManually(float deltaTime) override;

private:
    Engine::Injected<QualityLevelApplier> qualityLevelApplier;
    Engine::Injected<Velto::Common::IUpdater<IRegularUpdatable>> updater;
    Engine::Injected<Engine::Application> application;
    Engine::Injected<Engine::Device> device;
    Engine::Injected<Engine::Preferences> preferences;

    int sampleFrames = 0;
    double sampleFrameTime = 0;
};

}  // namespace Quarn::Pellando
