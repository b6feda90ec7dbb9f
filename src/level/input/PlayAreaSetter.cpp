/*
 * Picks a set of widths by the screen's class of shape and writes them into the shared board, drag
 * and spawn configs. This happens at start and on each resize, but the change signal follows only
 * a resize that alters the board's width.
 */
#include "level/input/PlayAreaSetter.h"

#include "engine/host/Screen.h"
#include "foundation/signals/SimulationSignals.h"
#include "level/input/ScreenResolution.h"
#include "simulation/board/BoardConfig.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/spawn/SpawnConfig.h"

namespace Quarn::Pellando {

namespace {

constexpr float BoardHeight = 15;
constexpr float TableDragLimit = 3.0f;
constexpr float StandardDragLimit = 2.5f;
constexpr float SlimDragLimit = 2.1f;

struct PlayArea {
    float boardWidth;
    float dragLimit;  // to either side
    float spawnWidth;
};

PlayArea PlayAreaFor(ResolutionType resolution) {
    switch (resolution) {
        case ResolutionType::Standard: return {13, StandardDragLimit, 2.5f};
        case ResolutionType::Slim: return {11, SlimDragLimit, 2.0f};
        default: return {16, TableDragLimit, 3.5f};
    }
}

}  // namespace

void PlayAreaSetter::Initialize() {
    screenResized = screen->Resized.Subscribe([this] { Refit(); });
    SetConfigs();
}

void PlayAreaSetter::Refit() {
    const float boardWidth = boardConfig->width;
    SetConfigs();
    // Exact comparison works because the widths are fixed constants. The signal goes out after the
    // configs are written, so its listeners can read the new values.
    if (boardConfig->width != boardWidth) {  // each class of shape has a board of its own width
        signalBus->Fire<PlayAreaChangedSignal>();
    }
}

void PlayAreaSetter::SetConfigs() {
    const PlayArea area = PlayAreaFor(ScreenResolution(screen->Size()).GetResolution());
    boardConfig->width = area.boardWidth;
    boardConfig->height = BoardHeight;

    Engine::Vec3& dragExtents = inputDragConfig->dragBounds.extents;
    dragExtents.x = area.dragLimit;
    // Extents reach to either side of the centre, so a standard spawn width of 2.5 becomes 1.25.
    // Height and depth are copied from the drag bounds.
    spawnConfig->spawnBounds.extents = {area.spawnWidth / 2, dragExtents.y, dragExtents.z};
}

}  // namespace Quarn::Pellando
