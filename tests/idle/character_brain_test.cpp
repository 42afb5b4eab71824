/*
 * Exercises a character's brain on a small floor: walking, snapping onto spots, upgrades, looks
 * and game states. Walks and jumps take callbacks, which the tests record as notes, so both the
 * order of the callbacks and their absence can be checked. The NavMesh agent moves the character
 * while walking and is switched off while it sits on a spot, so position, agent state and notes
 * are read together. Most effects need frames to pass, but an arrival at a near target happens
 * inside the call.
 */
#include "content/characters/appearances.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/templates/carrying.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "foundation/states/game_state_manager.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/navmesh_activity_setter.h"
#include "idle/characters/npc_interaction_state_handler.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/stacks/idle_stack.h"
#include "idle/upgrades/upgrade_controller.h"
#include "prison/npc/prison_interactable_object.h"
#include "support/people_test.h"

namespace game {
namespace {

using support::IsAt;
using testing::ElementsAre;

class CharacterBrainTest : public support::PeopleTest {
protected:
    // The state manager and the floor come before the brain, so both exist when it is spawned. The
    // closing step gives it one frame before a test body begins.
    CharacterBrainTest() {
        Spawn<GameStateManager>();
        AddFloor();
        brain = Spawn<CharacterBrainBase>([](CharacterBrainBase& made) {
            content::AddCharacterBody(made, CharacterType::AI, 4, content::upgrades::kWorker);
            content::AddFixedModel(made, content::InmateLook(0));
            // The stack is given the brain's own persist data helper. That shared link is what
            // lets a bought upgrade show up in the stack's capacity as well as in the brain's
            // stats.
            made.stacker = content::AddStack(made.GetObject(),
                                             {{content::currencies::kCleanClothes}, made.characterPersistDataHelper});
        });
        Step();
    }

    engine::Vector3 Position() const { return brain->GetTransform().Position(); }
    CharacterBrainBase::Action Note(std::string what) {
        // The text is captured by value, because the callback may run many frames after the
        // caller's argument is gone.
        return [this, what] { notes.push_back(what); };
    }

    engine::Ref<CharacterBrainBase> brain;
    std::vector<std::string> notes;
};

TEST_F(CharacterBrainTest, WalksAfterItsDelayAndShowsItsSpeed) {
    brain->MoveTo({6, 0, 0}, 0.5f, Note("reached"), Note("started"));
    // At 0.4 of a 0.5 second delay even the start callback has to be silent: it marks the
    // beginning of the walk, not the call to MoveTo.
    RunFor(0.4f);
    EXPECT_THAT(notes, testing::IsEmpty());

    for (int frame = 0; frame < 45; ++frame) {
        // Called once per frame because the shown magnitude closes in on the agent's speed over
        // repeated calls. After 45 frames it is expected near 1.
        brain->SetMagnitudeNavmesh();
        Step();
    }
    EXPECT_THAT(notes, ElementsAre("started"));
    EXPECT_NEAR(brain->characterAnimator->animator->GetFloat("Magnitude"), 1, 0.05f);

    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("started", "reached"));
    EXPECT_THAT(Position(), IsAt(6, 0, 0, 0.2f));
}

TEST_F(CharacterBrainTest, AMagnitudeSetterDrivesTheAnimatorsFrontToo) {
    auto& setter = Spawn<AgentMovementMagnitudeSetter>();
    brain->MoveTo({8, 0, 0});
    RunFor(0.5f);
    setter.SetMagnitudeByAgent(*brain->agent, *brain->characterAnimator);
    // One call moves the magnitude by a single frame's share, speed times kFrame, and not straight
    // to the agent's full value.
    EXPECT_NEAR(brain->characterAnimator->animator->GetFloat("Magnitude"), setter.speed * kFrame, 0.02f);
}

TEST_F(CharacterBrainTest, ANearTargetIsReachedInsideTheCallWhateverItsHeight) {
    // The target is 0.5 away on the ground but 3 up, so it counts as near only if height is left
    // out of the distance. Both callbacks run before MoveTo returns.
    brain->MoveTo({0.5f, 3, 0}, 0, Note("reached"), Note("started"));
    EXPECT_THAT(notes, ElementsAre("started", "reached"));
}

TEST_F(CharacterBrainTest, ANewWalkEndsTheOldOneOnlyWhenAsked) {
    brain->MoveTo({3, 0, 0}, 0, Note("replaced"));
    brain->MoveTo({3, 0, 0}, 0, Note("passed"));
    // The final false leaves the walk to x = 3 alive, so its callback still fires on the way to x
    // = 6. The second call had no such argument and dropped the first walk, which is why
    // "replaced" is missing.
    brain->MoveTo({6, 0, 0}, 0, Note("reached"), {}, false);
    RunFor(3);
    EXPECT_THAT(notes, ElementsAre("passed", "reached"));
}

TEST_F(CharacterBrainTest, AWalkBegunOnAnInstantArrivalCanBeStopped) {
    // The target is the current position, so the callback starts the inner walk before the outer
    // MoveTo has returned. The outer call must not overwrite the record of that inner walk, or
    // StopMoveRoutine could not find it.
    brain->MoveTo(Position(), 0, [this] { brain->MoveTo({5, 0, 0}, 0, Note("reached")); });
    brain->StopMoveRoutine();
    RunFor(3);
    EXPECT_THAT(notes, testing::IsEmpty());
    EXPECT_THAT(Position(), IsAt(0, 0, 0, 0.2f));
}

TEST_F(CharacterBrainTest, WalkingIsReportedOnChangesOnly) {
    std::vector<bool> walking, stopped;
    brain->onMovementChanged.Add([&](bool state) { walking.push_back(state); });
    Character::onCharacterMovementChanged.Add([&](Character&, bool state) { stopped.push_back(state); });
    for (const bool state : {false, true, true, false}) brain->SetWalking(state);
    // The character-wide event carries the opposite flag, true for standing still. The opening
    // false is news to that event but not to onMovementChanged, and the repeated true is reported
    // by neither.
    EXPECT_THAT(walking, ElementsAre(true, false));
    EXPECT_THAT(stopped, ElementsAre(true, false, true));
}

TEST_F(CharacterBrainTest, TheAgentIsOffFromGettingOntoASpotUntilGettingOffIt) {
    auto& spot = Spawn<PrisonInteractableObject>();
    spot.navmeshPoint = Point({1, 0, 0}, 180);
    // The two points differ in height and heading, so each check tells them apart: a yaw of 90
    // faces +x and a yaw of 180 faces -z.
    spot.snapPoint = Point({2, 0.6f, 0}, 90);
    brain->SetInteractable(spot);
    brain->JumpIn(*spot.snapPoint, Note("in"));
    RunFor(0.4f);
    EXPECT_THAT(Position(), IsAt(2, 0.6f, 0));
    EXPECT_THAT(brain->GetTransform().Forward(), IsAt(1, 0, 0));
    EXPECT_TRUE(spot.IsTaken());

    brain->JumpOut(*spot.navmeshPoint, Note("out"));
    Step(5);
    // Killing the tween partway through the jump leaves the exit unfinished: "out" is not noted
    // and the agent stays off.
    engine::tween::Kill(brain->GetObject());
    RunFor(0.4f);
    EXPECT_FALSE(brain->agent->Enabled());
    EXPECT_THAT(notes, ElementsAre("in"));

    // Completes the interrupted exit, putting the character on the mesh point with its heading and
    // turning the agent back on. The spot itself is given up later, by ResetTask.
    brain->StopToSnap();
    RunFor(0.4f);
    EXPECT_TRUE(brain->agent->Enabled());
    EXPECT_THAT(Position(), IsAt(1, 0, 0, 0.1f));
    EXPECT_THAT(brain->GetTransform().Forward(), IsAt(0, 0, -1));
    brain->ResetTask();
    EXPECT_FALSE(spot.IsTaken());
}

TEST_F(CharacterBrainTest, TheSnapFlagOutlastsTheCallback) {
    brain->snapInvoker =
        Spawn<GameStateInvoker>([](auto& invoker) { invoker.gameStateData = content::flags::Held("level_ready"); });
    bool wasRaised = false;
    // The flag is sampled inside the callback, where it must still be raised. It is lowered
    // afterwards, so code run by the callback can rely on it.
    brain->Snap(Point({1, 0, 1}), [&] { wasRaised = brain->snapInvoker->LastState(); });
    RunFor(0.4f);
    EXPECT_TRUE(wasRaised);
    EXPECT_FALSE(brain->snapInvoker->LastState());
}

TEST_F(CharacterBrainTest, SomebodyOffTheMeshIsPutOnItsNearestPoint) {
    brain->WarpAgent(engine::Vector3(13, 0, 0));
    EXPECT_FALSE(brain->agent->IsOnMesh());
    // x = 13 is beyond the edge of the floor, so the character is brought back to the closest mesh
    // point, expected around x = 9.7.
    brain->WrapClosestPoint();
    EXPECT_THAT(Position(), IsAt(9.7f, 0, 0, 0.3f));
}

TEST_F(CharacterBrainTest, ABoughtUpgradeReachesTheStatsAndTheStack) {
    const int before = brain->stacker->CollectCapacity();
    Build("Shop", [](engine::SceneObject& root) { content::upgrades::AddController(root, "worker_capacity"); })
        .GetComponent<UpgradeController>()
        ->ForceUpgrade();
    EXPECT_GT(brain->stacker->CollectCapacity(), before);
    EXPECT_EQ(brain->PersistData().collectCapacity, brain->stacker->CollectCapacity());
}

TEST_F(CharacterBrainTest, ANewLookStandsOnTheModelParentAndBecomesTheAnimator) {
    // Moved away from the origin first, so a new look left at the origin would fail the position
    // check below.
    brain->WarpAgent(engine::Vector3(3, 0, 2));
    brain->appearanceAttributeGroup = content::appearances::Guards();
    const CharacterCustomization& model = brain->GetAppearance();
    EXPECT_EQ(brain->characterAnimator, model.characterAnimator);
    EXPECT_EQ(model.GetTransform().Parent(), brain->characterModelParent);
    EXPECT_THAT(model.GetTransform().Position(), IsAt(3, 0, 2, 0.1f));
}

TEST_F(CharacterBrainTest, GameStatesSwitchTheAgentAndTheInmatesInteractions) {
    engine::Ref<GameStateInvoker> invoker;
    Build("Switches", [&](engine::SceneObject& root) {
        invoker = content::flags::AddInvoker(root, "level_ready");
        auto& interactions = root.AddComponent<NpcInteractionStateHandler>();
        auto& setter = root.AddComponent<NavmeshActivitySetter>();
        auto& listener = content::flags::AddListener(root, {content::flags::Held("level_ready")});
        setter.agent = brain->agent;
        // One listener feeds both components, so raising a single flag has to switch the agent and
        // the interactions together.
        setter.agentListener = interactions.interactionEnableListener = listener;
    });
    // Nothing has raised the flag yet, and being wired to a lowered flag is already enough to turn
    // the agent off.
    EXPECT_FALSE(brain->agent->Enabled());
    invoker->SetActiveState(true);
    EXPECT_TRUE(brain->agent->Enabled());
    EXPECT_TRUE(NpcInteractionStateHandler::isInteractionEnabled);
}

}  // namespace
}  // namespace game
