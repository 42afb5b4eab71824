/*
 * Follows prisoners as they take a spot, walk to it, settle into a pose and move on, and checks
 * the parts around that: spot containers, equipment, accessories and the passing on of tasks.
 * Helpers build spots and a resident with separate day and night containers, and the tests then
 * wait for positions or animation states instead of counting frames. An NPC has two positions that
 * matter here: his own transform stops at the approach, while his parent goes one step further
 * into the pose. The saved night flag and the day event belong together, and SetDay changes both.
 */
#include "content/characters/appearances.h"
#include "content/characters/extras.h"
#include "content/characters/prison_npc.h"
#include "engine/animation/animator.h"
#include "idle/characters/character_animator.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/npc/base_npc.h"
#include "prison/npc/interactable_object_container.h"
#include "prison/npc/npc_prisoner.h"
#include "prison/npc/object_id_pair_handler.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/task_cycle.h"
#include "support/people_test.h"

namespace game {
namespace {

using engine::Vector3;
using support::IsNear;
using testing::ElementsAre;
using enum BehaviourAnimationType;

class TaskNpcTest : public support::PeopleTest {
protected:
    TaskNpcTest() {
        // The floor is there before any NPC is spawned, and each test starts by day.
        AddFloor();
        Persist().SetIsNight(false);
    }

    /// Each spot's pose lies one step past its approach.
    InteractableObjectContainer& Spots(std::string_view behaviour, const std::vector<Vector3>& approaches) {
        auto& container = Spawn<InteractableObjectContainer>();
        for (const Vector3& approach : approaches) {
            auto& spot = Spawn<PrisonInteractableObject>();
            // An approach at (-4, 0, 0) gets its pose at (-4, 0, 1), which is where the tests look
            // for the model.
            content::PlaceSpot(spot, {behaviour, approach, {approach + engine::kForward}});
            // The order of the list is the order given, and tests rely on it when they name the
            // first spot.
            container.interactableObjects.emplace_back(spot);
        }
        return container;
    }

    DayBasedNpc& Npc(InteractableObjectContainer& day, InteractableObjectContainer& night,
                     const std::function<void(DayBasedNpc&)>& tune = {}) {
        return Spawn<DayBasedNpc>([&](DayBasedNpc& npc) {
            content::FurnishNpc(npc, content::appearances::Inmates(), 4);
            auto& cycle = npc.GetObject().AddComponent<DayBasedTaskCycle>();
            cycle.taskBehaviourDay = {day};
            cycle.taskBehaviourNight = {night};
            npc.taskCycle = cycle;
            // Runs last, so a test can override whatever the furnishing has set.
            if (tune) tune(npc);
        });
    }

    static void SetDay(bool isDay) {
        // Saved before the event is raised, so that a listener which reads the flag already sees
        // the new time of day.
        Persist().SetIsNight(!isDay);
        DayCycleManager::onDayChanged.Raise(isDay);
    }

    [[nodiscard]] bool Plays(const BaseNpc& npc, std::string_view clip) {
        // Waits up to 20 seconds for the clip, because the NPC may have to walk to his spot before
        // it starts.
        return RunUntil([&] { return npc.Animator().Animator().StateName() == clip; }, 20);
    }
};

TEST_F(TaskNpcTest, ContainersHandOutFreeSpotsAndThenTheFirst) {
    auto& container = Spots("Thinking", {{0, 0, 0}, {2, 0, 0}});
    const auto& spots = container.interactableObjects;
    auto &first = Spawn<InteractableObjectUser>(), &second = Spawn<InteractableObjectUser>(),
         &third = Spawn<InteractableObjectUser>();

    EXPECT_EQ(first.GetInteractable(container), spots[0]);
    EXPECT_EQ(first.GetInteractable(container), spots[1]) << "he moves on from the spot that he holds";
    // The first spot is free again because its user moved on to the second one.
    EXPECT_EQ(second.GetInteractable(container), spots[0]);
    container.interactableGetType = InteractableGetType::Random;
    // With both spots held, even the random mode falls back to the first.
    EXPECT_EQ(third.GetInteractable(container), spots[0]);

    // The second user holds this spot, so it is blocked for the third, although the container has
    // just handed it to him. It opens when the holder gives it up.
    EXPECT_TRUE(spots[0]->IsMultipleActionBlocked(third.GetObject()));
    second.SetInteractableTaken(false);
    EXPECT_FALSE(spots[0]->IsMultipleActionBlocked(third.GetObject()));
}

TEST_F(TaskNpcTest, GoesFromSpotToSpotAndSettlesOnlyHisModel) {
    auto& spots = Spots("LookAround", {{-4, 0, 0}, {4, 0, 0}});
    auto& npc = Npc(spots, spots);

    // The return to -4 at the end shows that the round starts over after the last spot.
    for (const float x : {-4.0f, 4.0f, -4.0f}) {
        ASSERT_TRUE(RunUntil([&] { return engine::Distance(npc.parent->Position(), {x, 0, 1}) < 0.01f; }, 20));
        ASSERT_TRUE(Plays(npc, "LookAround"));
        // The model has moved one step ahead, but his own transform has stayed at the approach.
        EXPECT_THAT(npc.GetTransform().Position(), IsNear(Vector3(x, 0, 0), 0.01f));
    }
}

TEST_F(TaskNpcTest, LoopsByDayAndChangesPlaceAndToolAtNight) {
    // The second seat stays free, so an NPC who did not loop would have somewhere to go during the
    // 15 seconds below.
    auto& seat = Spots("SitTalk", {{-4, 0, 0}, {0, 0, 0}});
    auto& npc = Npc(seat, Spots("Tired", {{4, 0, 0}}), [](DayBasedNpc& author) {
        author.actionContainer.loopingEnabled = true;
        author.actionContainerNight.items = {content::appearances::kMop};
        author.actionContainerNight.openItemsOnReach = true;
    });
    ASSERT_TRUE(Plays(npc, "SitTalk"));
    RunFor(15);
    EXPECT_THAT(npc.parent->Position(), IsNear(Vector3(-4, 0, 1), 0.01f));

    SetDay(false);
    // One second is too short to reach the night spot, and with openItemsOnReach the mop must not
    // appear on the way.
    RunFor(1);
    EXPECT_FALSE(engine::SceneObject::Find("mop")) << "not before he is there";
    ASSERT_TRUE(Plays(npc, "Tired"));
    EXPECT_THAT(npc.parent->Position(), IsNear(Vector3(4, 0, 1), 0.01f));
    EXPECT_TRUE(engine::SceneObject::Find("mop"));
    // Leaving for the night has to release the seat, or it would stay blocked for others.
    EXPECT_FALSE(seat.interactableObjects[0]->IsTaken());
}

TEST_F(TaskNpcTest, AnActionDoneOnceKeepsItsSpotUntilTheDayChanges) {
    auto& spots = Spots("Thinking", {{-4, 0, 0}, {4, 0, 0}});
    auto& npc = Npc(spots, spots, [](DayBasedNpc& author) {
        author.actionContainer.taskActionType = TaskActionType::Combined;
        author.actionContainer.executeActionOnce = true;
        // These clips are played in turn instead of the spot's own "Thinking", and after the last
        // one the turn starts again.
        author.actionContainer.behaviourTypes = {LookAround, Idle2};
    });
    for (const char* clip : {"LookAround", "Idle2", "LookAround"}) {
        ASSERT_TRUE(Plays(npc, clip));
        EXPECT_NEAR(npc.GetTransform().Position().x, -4, 0.01f);
    }

    // It was day already, so the flag keeps its value; the event alone sends him on to the other
    // spot.
    SetDay(true);
    EXPECT_TRUE(RunUntil([&] { return npc.GetTransform().Position().x > 3.9f; }));
}

TEST_F(TaskNpcTest, EquipmentPopsOnlyWhenItsStateChangesAfterTheFirstCall) {
    auto& pair = Spawn<IdObjectPair>([](IdObjectPair& made) {
        made.id = "mop";
        made.go = made.GetObject().AddChild("Mop");
        // A scale other than 1 shows whether the pop returns to the object's own size.
        made.go->GetTransform().SetLocalScale({2, 2, 2});
        made.animated = true;
    });
    const auto scale = [&] { return pair.go->GetTransform().LocalScale().x; };

    // Here the child starts out visible and the list does not name it, so the first call has to
    // hide it.
    pair.TrySetActive({});
    RunFor(0.5f);
    EXPECT_FALSE(pair.go->ActiveSelf()) << "the first call sets the state, whatever it was";
    // It is enough that its id is somewhere in the list.
    pair.TrySetActive({"bucket", "mop"});
    EXPECT_TRUE(pair.go->ActiveSelf());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(scale(), 2);
    pair.TrySetActive({"mop"});
    // A pop lasts several frames, so after a single one the scale would still be off if a second
    // had started.
    Step();
    EXPECT_FLOAT_EQ(scale(), 2) << "no second pop";
    pair.TrySetActive({});
    // Hiding is animated as well, so the object is given time before it has to be inactive.
    RunFor(0.5f);
    EXPECT_FALSE(pair.go->ActiveSelf());
}

TEST_F(TaskNpcTest, AnInvokerHandsItsSpotsToListeners) {
    auto& cycle = Spawn<BasicTaskCycle>();
    // The listener is spawned before the invoker, so it is in place when the containers are handed
    // out. No frame is run before the check.
    Spawn<BasicTaskListener>([&](BasicTaskListener& listener) { listener.taskCycle = cycle; });
    const engine::Ref<InteractableObjectContainer> spots = Spots("Thinking", {engine::kZero});
    Spawn<BasicTaskInvoker>([&](BasicTaskInvoker& invoker) { invoker.npcTaskBehaviour = {spots}; });
    EXPECT_EQ(cycle.GetTask().interactableObjectContainer, spots);
}

TEST_F(TaskNpcTest, AnExtraHoldsHisAccessoryOnlyInsideItsWindow) {
    for (const float end : {0.0f, 1.1f}) {
        auto& extra = Place(engine::kZero, [&](engine::SceneObject& object) -> NpcPrisoner& {
            NpcPrisoner& added = content::AddExtra(object, "PullUps");
            added.accessory = object.AddComponent<Accessory>();
            added.accessory->actualModel = object.AddChild("Held");
            added.accessory->fakeModel = object.AddChild("Stowed");
            // Starts with the accessory stowed, so that a held one can be the work of the window
            // alone.
            added.DropAccessory();
            // An end of 0 closes the window before the clip has got anywhere, while at 1.1 it is
            // still open after two frames.
            added.eventEndThreshold = end;
            return added;
        });
        Step(2);
        EXPECT_EQ(extra.animator->StateName(), "PullUps");
        EXPECT_EQ(extra.accessory->actualModel->ActiveSelf(), end > 0);
    }
}

TEST_F(TaskNpcTest, AnItemClimbsNoHigherThanTheRoot) {
    std::vector<std::string> parents;
    // From the item, one level up is Hand and two are Arm. Nine would go past the top, so the
    // climb stops at Root.
    for (const int levels : {1, 2, 9}) {
        engine::Ref<ItemParentHandler> item;
        Build("Root", [&](engine::SceneObject& root) {
            item = root.AddChild("Arm").AddChild("Hand").AddChild("Item").AddComponent<ItemParentHandler>();
            item->parentIndex = levels;
            item->localPos = engine::kUp;
        });
        parents.push_back(item->GetObject().Parent()->Name());
        // The offset is applied under the new parent, so it is the same however far the item
        // climbed.
        EXPECT_EQ(item->GetTransform().LocalPosition(), engine::kUp);
    }
    EXPECT_THAT(parents, ElementsAre("Hand", "Arm", "Root"));
}

}  // namespace
}  // namespace game
