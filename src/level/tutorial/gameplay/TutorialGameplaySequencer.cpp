/*
 * Leads the player through the first level's instructions. Start shows step1 with a frame for the
 * pair, and the first merge swaps it for step2, locks unit selection and keeps a smaller frame on
 * the new unit. FinishSteps then shows the goal and unlocks selection. The frame itself is driven
 * only through TutorialGameplayHighlightItem signals.
 */
#include "engine/ecs/Pose.h"
#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "foundation/signals/TutorialSignals.h"
#include "level/tutorial/gameplay/TutorialGameplayHighlightItem.h"
#include "simulation/drag/UnitSelectorSystem.h"
#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

/// Shows the instructions of the first level: how to merge, what came of it, and then the goal.
class TutorialGameplaySequencer : public Engine::Component {
public:
    void FinishSteps() {
        // Has to stop before the highlight is hidden below, or the routine's next frame would show
        // it again.
        following.Stop();
        step2->SetActive(false);
        goal->SetActive(true);
        signalBus->Fire(CompleteTutorialStepSignal{TutorialTypes::GameplayBasics, Id::core_tap_to_continue});
        // Undoes the lock that OnUnitsMerge set; until this runs the player cannot pick up a unit
        // through this system.
        world->GetSystem<UnitSelectorSystem>().SetEnabled(true);
        signalBus->Fire(TutorialGameplayHighlightItem{.show = false});
    }

private:
    static constexpr Engine::Vec2 PairFrame{600, 200};
    static constexpr Engine::Vec2 MergeFrame{250, 250};

    void OnEnable() override {
        firstMerge = signalBus->Subscribe(this, &TutorialGameplaySequencer::OnUnitsMerge);
        KeepWhileEnabled(signalBus->Subscribe<LevelSpawnEndSignal>([this] { loadingUI->SetActive(false); }));
        KeepWhileEnabled(signalBus->Subscribe<LevelSaveResultSignal>([this] { goal->SetActive(false); }));
    }

    void OnDisable() override { firstMerge.Reset(); }

    void Start() override {
        step1->SetActive(true);
        // No position is given, so the 600 by 200 frame is aimed at the world's origin.
        signalBus->Fire(TutorialGameplayHighlightItem{.show = true, .size = PairFrame});
    }

    void OnUnitsMerge(const UnitsMergeSignal& merge) {
        // Later merges must not bring step2 back, so the subscription ends with the first one.
        firstMerge.Reset();
        step1->SetActive(false);
        step2->SetActive(true);
        world->GetSystem<UnitSelectorSystem>().SetEnabled(false);
        // Framed here at once, since the routine waits for the next frame before it looks for the
        // unit.
        Frame(merge.position);
        following = Run(FollowNewUnit(merge.rankID));
    }

    /// It drops and rolls a little way from where it was made.
    Engine::Routine FollowNewUnit(int rankID) {
        // Has no end of its own: it runs until FinishSteps stops it.
        while (true) {
            co_await Engine::NextFrame();
            for (const Engine::Entity unit : world->Find(Engine::With<UnitComponentData>())) {
                // The unit is found by its rank, as the routine is given no entity. If several
                // units share the rank, each is framed in turn and the last one found keeps the
                // frame.
                if (world->Get<UnitComponentData>(unit).rankID == rankID) {
                    Frame(world->Get<Engine::Pose>(unit).position);
                }
            }
        }
    }

    void Frame(Engine::Vec3 position) {
        signalBus->Fire(TutorialGameplayHighlightItem{.show = true, .position = position, .size = MergeFrame});
    }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::World> world;
    Engine::Handle<Engine::Object> step1;
    Engine::Handle<Engine::Object> step2;
    Engine::Handle<Engine::Object> goal;
    Engine::Handle<Engine::Object> loadingUI;
    Engine::Subscription firstMerge;
    Engine::RunningRoutine following;

    ENGINE_FIELDS(TutorialGameplaySequencer, (Engine::Component), step1, step2, goal, loadingUI, FinishSteps);
};

ENGINE_COMPONENT(TutorialGameplaySequencer);

}  // namespace Quarn::Pellando
