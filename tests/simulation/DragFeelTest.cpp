#include "foundation/signals/SimulationSignals.h"
#include "simulation/SimulationView.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/units/UnitComponents.h"
#include "tests/support/BoardRig.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace Quarn::Pellando {
namespace {

using Engine::Entity;
using Engine::Vec2;
using Engine::Vec3;

constexpr float PixelsPerFrame = 13;  // 780 pixels a second, a brisk swipe

/// A level's pile, settled, on the real board at 540 x 960.
struct Pile : Testing::BoardRig {
    explicit Pile(const std::string& level) {
        StartLevel(level);
        Wait(4);
        Settle();
    }

    Vec2 SeenAt(Entity unit) { return ScreenPointOf(DrawnBoardPose(world, unit).position); }
    int RankOf(Entity unit) { return world.Get<UnitComponentData>(unit).rankID; }

    /// Holds the unit, and true when the press took it and not one in front of it.
    bool Take(Entity unit) {
        Grab(unit);
        if (!world.Has<DraggableTag>(unit)) {
            input.ReleasePointer();
            Wait(1);
            return false;
        }
        return true;
    }
};

// The pointer crosses the drag area at a steady pace; from the seventh frame on, the held toy is measured on the
// screen from the pointer to where its middle is drawn.
TEST(DragFeel, AHeldToyKeepsUnderABriskPointer) {
    for (const char* level : {"Data/Levels/level_14", "Data/Levels/level_20", "Data/Levels/level_59"}) {
        Pile pile(level);
        const Bounds& area = pile.Scope().Resolve<InputDragConfig>().dragBounds;
        const float margin = 0.7f;  // the half width of a large held toy, which the walls keep that far in
        const std::array<std::pair<Vec3, Vec3>, 2> crossings{{
            {{area.Min().x + margin, 0, area.center.z}, {area.Max().x - margin, 0, area.center.z}},
            {{0, 0, area.Max().z - margin}, {0, 0, area.Min().z + margin}},
        }};
        for (const auto& [from, to] : crossings) {
            SCOPED_TRACE(testing::Message() << level << " from " << from.x << ", " << from.z);
            // The nearest toy that a press there takes, and not one in front of it.
            std::vector<Entity> units = pile.Units();
            std::ranges::sort(units, {},
                              [&](Entity candidate) { return glm::distance(pile.PositionOf(candidate), from); });
            const auto taken = std::ranges::find_if(units, [&](Entity candidate) { return pile.Take(candidate); });
            ASSERT_NE(taken, units.end());
            const Entity unit = *taken;
            // Its twins go, so that what is measured is the drag and not a merge. (Taking it took time, in which
            // units of the list may have merged.)
            for (const Entity other : pile.Units()) {
                if (other != unit && pile.RankOf(other) == pile.RankOf(unit)) {
                    pile.world.Destroy(other);
                }
            }

            Vec2 pointer = pile.ScreenPointOf(from);
            const Vec2 end = pile.ScreenPointOf(to);
            const Vec2 step = glm::normalize(end - pointer) * PixelsPerFrame;
            pile.input.MovePointer(pointer);
            pile.Wait(0.5);
            std::vector<float> behind;
            for (int frame = 0; glm::dot(end - pointer, step) > 0; ++frame) {
                pointer += step;
                pile.input.MovePointer(pointer);
                pile.Step();
                if (frame >= 6) {
                    behind.push_back(glm::distance(pile.SeenAt(unit), pointer));
                }
            }
            ASSERT_GT(behind.size(), 10u);
            EXPECT_LE(std::reduce(behind.begin(), behind.end()) / static_cast<float>(behind.size()), 12);
            EXPECT_LE(*std::ranges::max_element(behind), 25);

            pile.input.ReleasePointer();
            pile.Wait(1);
            pile.Settle(3);
        }
    }
}

// A toy is carried at a brisk pace to where its twin is seen, and let go there, drag after drag on the crowded
// boards, without waiting for the pile to come to rest, as a player does.
TEST(DragFeel, AToyLetGoOnItsTwinMergesWithinAQuarterOfASecond) {
    constexpr int QuarterSecond = 15;  // frames
    int releases = 0;
    std::vector<int> late;  // frames from the release to the new toy, of those that took longer
    for (const char* level : {"Data/Levels/level_14", "Data/Levels/level_21", "Data/Levels/level_22"}) {
        for (const unsigned seed : {7u, 8u}) {
            Pile pile(level);
            const auto& merges = pile.Record<UnitsMergeSignal>();
            std::mt19937 random(seed);
            for (int drag = 0; drag < 20; ++drag) {
                std::vector<std::pair<Entity, Entity>> twins;
                for (const Entity held : pile.Units()) {
                    for (const Entity twin : pile.Units()) {
                        if (held != twin && pile.RankOf(held) == pile.RankOf(twin) &&
                            pile.world.Get<UnitComponentData>(held).nextRankID >= 0) {
                            twins.emplace_back(held, twin);
                        }
                    }
                }
                ASSERT_FALSE(twins.empty());
                const auto [held, twin] = twins[random() % twins.size()];
                if (!pile.Take(held)) {
                    continue;
                }
                const std::size_t mergesBefore = merges.size();
                // Straight to where the twin is seen, and let go as soon as the pointer is there.
                const Vec2 start = pile.SeenAt(held);
                const Vec2 goal = pile.SeenAt(twin);
                const int frames = static_cast<int>(std::ceil(glm::distance(start, goal) / PixelsPerFrame));
                for (int frame = 1; frame <= frames; ++frame) {
                    pile.input.MovePointer(
                        glm::mix(start, goal, static_cast<float>(frame) / static_cast<float>(frames)));
                    pile.Step();
                }
                pile.input.ReleasePointer();
                int waited = 0;
                for (; waited < 60 && merges.size() == mergesBefore; ++waited) {
                    pile.Step();
                }
                ++releases;
                if (waited > QuarterSecond) {
                    late.push_back(waited);
                }
                pile.Wait(1.5);
            }
        }
    }
    ASSERT_GE(releases, 100);
    EXPECT_LE(late.size() * 10, static_cast<std::size_t>(releases))
        << testing::PrintToString(late) << " frames, of " << releases << " releases";
}

}  // namespace
}  // namespace Quarn::Pellando
