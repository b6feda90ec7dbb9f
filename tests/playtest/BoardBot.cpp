/*
 * Finds pairs of units that can merge and drags one onto the other with the simulated pointer,
 * frame by frame. Solve repeats a turn of choosing a move, playing it and letting a few frames
 * pass, while a signal handler counts the merges. ChooseMove prefers a unit it can grip and
 * otherwise drags away what covers one. The step function drives time, so the loops here advance
 * the game only by calling it.
 */
#include "tests/playtest/BoardBot.h"

#include "engine/core/Clock.h"
#include "engine/ecs/Pose.h"
#include "engine/ecs/World.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/inject/Container.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/Camera.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/drag/UnitSelectorSystem.h"
#include "simulation/finalunit/FinalUnitComponents.h"
#include "simulation/hints/Pairs.h"
#include "simulation/merge/MergeClaim.h"
#include "simulation/merge/MergeComponents.h"

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr int FramesPerSecond = 60;
constexpr unsigned PatienceFrames = 20 * FramesPerSecond;   // without a merge; outlasts the bonuses at a level's start
constexpr unsigned EmptyBoardFrames = 2 * FramesPerSecond;  // for a level that is about to spawn
// 90 frames, after which Play lets go even if nothing has merged.
constexpr int LongestDragFrames = 3 * FramesPerSecond / 2;
constexpr int FramesBetweenMoves = 6;
// 0.02 of the screen's height: on a screen 1000 pixels high the pointer moves at most 20 pixels a
// frame.
constexpr float ScreenHeightsPerFrame = 1.2f / FramesPerSecond;
constexpr float GripOffset = 0.3f;  // world units from a unit's middle to the other places it is tried at
constexpr float DigRadius = 0.4f;   // of the circle in which the bot stirs above its goal
constexpr float DigRadiansPerFrame = 0.25f;

}  // namespace

BoardBot::BoardBot(Engine::Container& scope, std::function<void()> step, std::function<bool()> isBlocked)
    : world(scope.Resolve<Engine::World>()), scope(scope), input(scope.Resolve<Engine::Input>()),
      camera(scope.Resolve<Engine::Camera>()), screen(scope.Resolve<Engine::Screen>()), step(std::move(step)),
      isBlocked(std::move(isBlocked)) {}

int BoardBot::Solve(int mergeLimit) {
    const Engine::Clock& clock = Engine::Clock::Current();
    int merges = 0;
    auto lastProgress = clock.Frame();
    // The handler writes to locals of this call, so the subscription must not outlast them.
    // Automatic merges are left out of the count but still renew the bot's patience.
    const auto counting = scope.Resolve<Engine::SignalBus>().Subscribe<UnitsMergeSignal>([&](const auto& merge) {
        merges += merge.fromAutoMerge ? 0 : 1;
        lastProgress = clock.Frame();
    });

    const auto isPatient = [&] {
        const bool isLevelOn =
            world.Any(Engine::With<UnitComponentData>()) || world.Any(Engine::With<MergedUnitComponent>());
        return clock.Frame() - lastProgress < (isLevelOn ? PatienceFrames : EmptyBoardFrames);
    };
    // The limit is tested between turns, so a turn that brings several merges can end above it.
    while (merges < mergeLimit && !IsOver() && isPatient()) {
        const bool isMergeUnderWay = world.Any(Engine::With<MergingTag>());
        if (const auto move = isMergeUnderWay ? std::nullopt : ChooseMove()) {
            Play(*move);
        }
        // These frames run also when there was no move; otherwise the clock would stand still and
        // patience would never run out.
        for (int frame = 0; frame < FramesBetweenMoves; ++frame) {
            step();
        }
    }
    return merges;
}

bool BoardBot::IsOver() const {
    return world.Any(Engine::With<FinalUnitTag>()) || isBlocked();
}

std::vector<UnitPair> BoardBot::FreeTwins() const {
    std::vector<UnitPair> twins;
    const auto units = world.Find(Engine::With<UnitCollisionComponent>());
    // Pairs are tested in both orders, so that either unit of a pair can be the one that is
    // dragged.
    for (const Entity first : units) {
        for (const Entity second : units) {
            if (AreFreeTwins(world, first, second)) {
                twins.push_back({first, second});
            }
        }
    }
    return twins;
}

std::optional<BoardBot::Move> BoardBot::ChooseMove() {
    const std::vector<UnitPair> twins = FreeTwins();
    const auto& selector = world.GetSystem<UnitSelectorSystem>();
    if (twins.empty() || !selector.IsEnabled()) {
        return std::nullopt;
    }
    // Each turn starts its search elsewhere, so that a move that fails is not all it ever tries.
    ++turn;
    for (std::size_t i = 0; i < twins.size(); ++i) {
        // With three pairs and turn 4 the order is 1, 2, 0.
        const auto [unit, twin] = twins[(turn + i) % twins.size()];
        if (const auto grip = FindGrip(unit)) {
            return Move{*grip, unit, twin};
        }
    }
    // Every twin is buried: take away what lies on one of them.
    const auto [buried, twin] = twins[turn % twins.size()];
    const Vec2 grip = ScreenPointOf(buried);
    const auto cover = selector.TryPick(camera.ScreenPointToRay(grip));
    // Pressing at this same point picks up the cover, since the selector has just named it there.
    // Where the ray meets no unit, this turn has no move.
    return cover ? std::optional(Move{grip, *cover, twin}) : std::nullopt;
}

std::optional<Vec2> BoardBot::FindGrip(Entity unit) const {
    // The middle comes first, then 0.3 units to either side along x and z, for a unit that is
    // partly covered.
    for (const Vec3 direction : {Vec3(0), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        const Vec2 point = ScreenPointOf(unit, direction * GripOffset);
        // The selector may answer another unit that lies in the way, hence the comparison.
        if (world.GetSystem<UnitSelectorSystem>().TryPick(camera.ScreenPointToRay(point)) == unit) {
            return point;
        }
    }
    return std::nullopt;
}

Vec2 BoardBot::ScreenPointOf(Entity unit, Vec3 offset) const {
    return camera.WorldToScreenPoint(world.Get<Engine::Pose>(unit).position + offset);
}

void BoardBot::Play(const Move& move) {
    const float stride = ScreenHeightsPerFrame * static_cast<float>(screen.Height());
    // A unit that has vanished or begun to merge ends the drag.
    const auto isFree = [this](Entity unit) { return world.Exists(unit) && !world.Has<MergingTag>(unit); };

    input.MovePointer(move.grip);
    input.PressPointer();
    // One frame at the grip lets the game take the press there before the pointer travels.
    step();
    for (int frame = 0; frame < LongestDragFrames && isFree(move.unit) && isFree(move.goal) && !isBlocked(); ++frame) {
        const float angle = DigRadiansPerFrame * static_cast<float>(frame);
        // At 0.25 radians a frame a circle takes about 25 frames, so the longest drag stirs round
        // more than three times.
        const Vec3 stir = Vec3(std::cos(angle), 0, std::sin(angle)) * DigRadius;
        // Worked out anew in each frame, so the pointer follows a goal that moves.
        const Vec2 way = ScreenPointOf(move.goal, stir) - input.PointerPosition();
        // With a stride of 20, a way of 100 pixels is cut to 20, while one of 5 is covered whole.
        // The larger divisor also avoids dividing by zero when the pointer is already there.
        input.MovePointer(input.PointerPosition() + way * stride / std::max(glm::length(way), stride));
        step();
    }
    // However the drag ended, the pointer must be up before the next press.
    input.ReleasePointer();
    step();
}

}  // namespace Quarn::Pellando
