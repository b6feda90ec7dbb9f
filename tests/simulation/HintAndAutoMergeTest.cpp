/*
 * Checks the hint, which outlines a pair of twins, and the three systems that merge pairs without
 * the pointer. Both kinds of helper choose among the units on the board and must pass over those
 * that carry MergingTag, so the tests claim or destroy units first and then see what is chosen.
 * The layer of a unit's mesh shows whether it is outlined, and the ranks left over show which
 * merges took place.
 */
#include "engine/render/RenderFrame.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/automerge/AutoMergeSystems.h"
#include "simulation/automerge/StreakVictoryConfig.h"
#include "simulation/hints/HintSystems.h"
#include "simulation/merge/MergeClaim.h"
#include "tests/support/BoardRig.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Engine::Entity;
using Engine::With;
using Entities = std::vector<Entity>;

class Helpers : public testing::Test, public Testing::BoardRig {
protected:
    Helpers() { LoadLevel(FourUnits); }

    // The hint and its clean-up are switched as opposites, so that one does not undo the other's
    // work. The two steps give the newly enabled system time to act.
    void SetHinting(bool on) {
        world.GetSystem<HintSystem>().SetEnabled(on);
        world.GetSystem<HintCleanupSystem>().SetEnabled(!on);
        Step(2);
    }

    // Keeps the order of Units(), so the tests can compare the result with a plain list.
    Entities Outlined() {
        Entities outlined = Units();
        std::erase_if(outlined, [&](Entity unit) { return world.Get<Engine::RenderMesh>(unit).layer != "Outline"; });
        return outlined;
    }
};

TEST_F(Helpers, AHintOutlinesTwoFreeTwinsWhateverBecameOfTheirPartners) {
    const auto& used = Record<HintUsedSignal>();
    const auto& cleanedUp = Record<OnHintCleanUpSignal>();
    const Entities twins{Place(3, -2, -3), Place(3, 0, -3), Place(3, 2, -3), Place(3, -2, 3)};
    Place(4, 2, 3);
    Step();
    // One step with all the twins present, so that whatever is worked out about partners is
    // already there when two of them drop out.
    world.Destroy(twins[0]);  // everyone's partner
    world.Add<MergingTag>(twins[1]);

    SetHinting(true);
    EXPECT_EQ(Outlined(), (Entities{twins[2], twins[3]}));
    EXPECT_EQ(used.size(), 1u);

    SetHinting(false);
    EXPECT_EQ(Outlined(), Entities{});
    // Ending the hint gives two of these signals, though its use gave one for the pair.
    EXPECT_EQ(cleanedUp.size(), 2u);
}

TEST_F(Helpers, AHintMovesOnWhenTheBoosterTakesItsPair) {
    Place(3, -2, -3);
    Place(3, 2, -3);
    const Entities others{Place(4, -2, 3), Place(4, 2, 3)};
    SetHinting(true);
    // The booster merges the two threes into a 2, which leaves the fours as the only twins for the
    // hint to move to.
    world.GetSystem<AutoMergeBoosterMarkSystem>().IncreaseAutoMergePairs(1);
    Wait(2);
    EXPECT_EQ(Ranks(), (std::vector{2, 4, 4}));
    EXPECT_EQ(Outlined(), others);
}

TEST_F(Helpers, TheHintEffectPlaysWhenAskedForAndEndsWithTheHint) {
    const Entity unit = Place(3, -2, 0);
    Place(3, 2, 0);
    SetHinting(true);
    world.Add<HintVfxPlayComponent>(unit);
    Step(2);
    EXPECT_EQ(world.Count(With<HintVfxTag>()), 1u);

    SetHinting(false);
    EXPECT_FALSE(world.Any(With<HintVfxTag>()));
    EXPECT_FALSE(world.Has<HintVfxPlayingComponent>(unit));
}

TEST_F(Helpers, EveryAutoMergeUsesEachUnitOnceAndDropsWhatItCannotDo) {
    Scope().Resolve<StreakVictoryConfig>().mergeObjectFirstPosition = {0, 3, 0};
    const auto& merges = Record<UnitsMergeSignal>();
    // Gives each system the same board: three free threes, and two fours of which one is claimed.
    // Three pairs are asked for, but only one can be made, so 3, 3, 3, 4, 4 ends as 2, 3, 4, 4,
    // and the requests that can't be met must not stay in the counter.
    const auto check = [&](AutoMergeMarkSystem& system, const auto& started) {
        SCOPED_TRACE(Engine::ShortTypeName(typeid(system)));
        // Clears what the system before left, as its units would offer further pairs.
        world.Destroy(With<UnitComponentData>());
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            Place(3, x, -3);
        }
        const Entity claimed = Place(4, -2, 3);
        Place(4, 2, 3);
        Step();
        world.Add<MergingTag>(claimed);

        system.IncreaseAutoMergePairs(3);
        Wait(7);
        EXPECT_EQ(Ranks(), (std::vector{2, 3, 4, 4}));
        EXPECT_EQ(started.size(), 1u);
        EXPECT_EQ(system.AutoMergePairs(), 0);
    };
    check(world.GetSystem<AutoMergeBoosterMarkSystem>(), Record<AutoMergeBoosterSignal>());
    check(world.GetSystem<AutoMergePreboosterMarkSystem>(), Record<AutoMergePreboosterSignal>());
    check(world.GetSystem<AutoMergeShakerSystem>(), Record<AutoMergeShakerSignal>());
    // This list runs across all three rounds, with one merge from each.
    EXPECT_EQ(std::ranges::count(merges, true, &UnitsMergeSignal::fromAutoMerge), 3);

    world.GetSystem<AutoMergeShakerSystem>().IncreaseAutoMergePairs(0);
    // The list must hold this warning alone, so it also shows that the rounds above logged none.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Wrong argument for AutoMergeShakerSystem: 0"});
}

}  // namespace
}  // namespace Quarn::Pellando
