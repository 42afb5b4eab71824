/*
 * Tests the props that rewards put to work: a laundry machine and a cleaning robot, each claimed
 * with Earn and sent back to rest when its conditions are met. The fixtures build a prop under an
 * inactive resting object, wire it, activate it, step once and then call Init. The tests supply
 * the conditions themselves by raising the shared quest event, running simulated time and emptying
 * storage. A last test measures the robot's kind of brush on a floor of its own.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/painting.h"
#include "engine/ui/label.h"
#include "foundation/movement/navmesh_movement_controller.h"
#include "foundation/timers/timer_element.h"
#include "foundation/utilities/slot_controller.h"
#include "idle/economy/converter_data.h"
#include "presentation/panels/converter_canvas.h"
#include "quests/core/quest_data.h"
#include "quests/core/quest_item.h"
#include "shop/rewards/props/converter_prop.h"
#include "shop/rewards/props/dyson.h"
#include "shop/rewards/rewarded_data.h"
#include "shop/rewards/world/scale_display.h"
#include "support/storage_test.h"

namespace game {
namespace {

constexpr std::string_view kDirty = content::currencies::kDirtyClothes;
constexpr std::string_view kClean = content::currencies::kCleanClothes;

// Announces a finished quest on the shared event without any quest running. Props listen to the
// event and go by the type, the one field set here.
void CompleteQuest(QuestType type) {
    QuestData quest;
    quest.questType = type;
    QuestItem::onQuestCompleted.Raise(quest);
}

// Remote reward data with nothing but the minimum working time, in seconds, set; the other fields
// keep their defaults.
RemoteRewardData Minimum(int seconds) {
    RemoteRewardData data;
    data.minimumWorkDuration = seconds;
    return data;
}

class RewardPropTest : public support::StorageTest {
protected:
    /// A gold machine that washes in a second, resting on its own object until claimed.
    ConverterProp& GoldMachine() {
        // Set before the machine wakes, so that it starts with the one-second duration.
        SetRemote(R"({"gold_laundry_machine_data": {"convert_duration": 1}})");
        // Inactive until the prop below it is fully wired; activating it at the end wakes the
        // whole tree at once.
        engine::SceneObject& rest = engine::SceneObject::Create("Rest", false);
        engine::SceneObject& object = rest.AddChild("Prop");
        auto& prop = object.AddComponent<ConverterProp>();
        prop.timer = object.AddChild("Timer").AddComponent<TimerElement>();
        // A separate root object, so a test can tell by the parent whether the prop is at work or
        // at rest.
        prop.showParent = engine::SceneObject::Create("Work").GetTransform();
        auto& display = object.AddComponent<ScaleDisplay>();
        display.panel = object.AddChild("Panel");
        prop.display = display;

        auto& machine = object.AddChild("Machine").AddComponent<ConverterGoldMachine>();
        machine.inputCapacity = 2;
        // One recipe, dirty clothes to clean ones, matching the currencies the two storages below
        // accept.
        machine.converterData = engine::Assets::Define<ConverterData>("test_gold", [](ConverterData& data) {
            data.convertPairs = {
                {content::currencies::ItemTemplate(kDirty), content::currencies::ItemTemplate(kClean)}};
        });
        auto& canvas = machine.GetObject().AddChild("Canvas").AddComponent<ConverterCanvas>();
        canvas.capacityText = canvas.GetObject().AddComponent<engine::Label>();
        machine.converterCanvas = canvas;
        machine.inputStorage =
            content::AddInputStorage(machine.GetObject().AddChild("Input"), {.currencies = {kDirty}, .capacity = 2});
        machine.outputStorage =
            content::AddOutputStorage(machine.GetObject().AddChild("Output"), {.currencies = {kClean}, .capacity = 10});
        prop.machine = machine;
        rest.SetActive(true);
        Step();
        // Called after the Step, when the components have started, and before any claim.
        prop.Init();
        return prop;
    }
};

// It folds away only once the minimum time has passed, a laundry quest is done and its output is empty, in any order.
TEST_F(RewardPropTest, TheGoldMachineRestsWhenItsThreeConditionsHold) {
    enum Act { Quest, Timer, Take };
    // Each condition comes last once, so each is shown to be able to end the work when the other
    // two already hold.
    for (const std::vector<Act>& order :
         {std::vector{Quest, Timer, Take}, std::vector{Take, Quest, Timer}, std::vector{Timer, Take, Quest}}) {
        ConverterProp& prop = GoldMachine();
        int rested = 0;
        prop.onTaskFinished.Add([&] { ++rested; });
        // The minimum is 5 s. The 1.5 s of washing and the 4 s of the Timer act make 5.5, so the
        // time is up in that act and not before it.
        prop.Earn(Minimum(5));
        EXPECT_TRUE(prop.IsActive());
        EXPECT_EQ(prop.GetTransform().Parent(), prop.showParent);
        Fill(*prop.machine->inputStorage, 2, kDirty);
        RunFor(1.5f);
        ASSERT_EQ(prop.machine->outputStorage->itemCount, 2) << "it washes at the remote duration";

        CompleteQuest(QuestType::Mop);  // Not the laundry's.
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Checked before each act, including the last, so two conditions out of three are not
            // enough.
            EXPECT_EQ(rested, 0);
            switch (order[i]) {
                case Quest: CompleteQuest(QuestType::WashClothes); break;
                case Timer: RunFor(4); break;
                case Take:
                    while (prop.machine->outputStorage->HasItem()) prop.machine->outputStorage->TakeLastItem();
                    break;
            }
        }
        // No Step follows the last act, so the prop has to react within the quest event, the
        // removal of the last item or the timed run itself.
        EXPECT_EQ(rested, 1);
        EXPECT_FALSE(prop.IsActive());
        EXPECT_NE(prop.GetTransform().Parent(), prop.showParent);
        EXPECT_FLOAT_EQ(prop.GetTransform().LocalScale().x, prop.hideScale);
        // Back at rest, the prop hangs below the Rest object again, so destroying its root removes
        // the whole machine before the next order begins and raises quests of its own.
        engine::Destroy(prop.GetTransform().Root().GetObject());
        Step();
    }
}

// A second claim in the same visit waits its own minimum time again.
TEST_F(RewardPropTest, EveryClaimWaitsItsMinimumTime) {
    ConverterProp& prop = GoldMachine();
    int rested = 0;
    prop.onTaskFinished.Add([&] { ++rested; });
    for (int claim = 1; claim <= 2; ++claim) {
        // No clothes are put in, so the output is empty throughout and just the quest and the time
        // matter.
        prop.Earn(Minimum(3));
        EXPECT_FALSE(prop.TimerFinished());
        // The quest is done at once, leaving the time as the last condition: after 1 s the prop
        // still works, after 3.5 s the 3 s minimum is over. On the second claim a timer left
        // finished from the first would end the work too early.
        CompleteQuest(QuestType::IronClothes);
        RunFor(1);
        EXPECT_EQ(rested, claim - 1) << "claim " << claim;
        RunFor(2.5f);
        EXPECT_EQ(rested, claim) << "claim " << claim;
    }
}

class DysonTest : public support::StorageTest {
protected:
    static engine::SceneObject& Placed(engine::Vector3 position) {
        engine::SceneObject& object = engine::SceneObject::Create("Brush");
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Builds a robot at rest, with the given places as its route points. The remote tuning is set
    // first because the robot passes it on to its brush and agent as it starts.
    DysonRobotBrain& Robot(std::vector<engine::Vector3> points) {
        SetRemote(R"({"dyson_data": {"clean_radius": 0.8, "speed": 4, "angular_speed": 500, "acceleration": 9}})");
        auto& slots = engine::SceneObject::Create("Points").AddComponent<SlotController>();
        for (const engine::Vector3& place : points) {
            engine::SceneObject& slot = slots.GetObject().AddChild("Point", place);
            slots.slots.push_back(slot.AddComponent<BaseSlot>());
        }
        engine::SceneObject& rest = engine::SceneObject::Create("Rest", false);
        engine::SceneObject& object = rest.AddChild("Robot");
        auto& robot = object.AddComponent<DysonRobotBrain>();
        robot.movement = object.AddComponent<NavmeshMovementController>();
        robot.movement->agent = object.AddComponent<engine::NavAgent>();
        robot.paintSphere = object.AddChild("Brush").AddComponent<engine::PaintSphere>();
        robot.model = object.AddChild("Body").GetTransform();
        robot.showParent = engine::SceneObject::Create("Work").GetTransform();
        rest.SetActive(true);
        Step();
        robot.Init();
        // Added after the robot is initialised; one more step joins the two, which the first test
        // checks through Controller().
        auto& controller = slots.GetObject().AddComponent<DysonRobotPointController>();
        controller.slotController = slots;
        Step();
        return robot;
    }
};

TEST_F(DysonTest, TheRobotTakesItsRemoteTuningAndOnlyAMopQuestWhileItWorksEndsIt) {
    DysonRobotBrain& robot = Robot({{2, 0, 0}});
    EXPECT_FLOAT_EQ(robot.paintSphere->radius, 0.8f);
    EXPECT_FLOAT_EQ(robot.movement->Agent()->speed, 4);
    EXPECT_FLOAT_EQ(robot.movement->Agent()->angularSpeed, 500);
    EXPECT_FLOAT_EQ(robot.movement->Agent()->acceleration, 9);
    EXPECT_TRUE(robot.Controller());
    // The brush is off while the robot rests, so a parked robot cleans nothing.
    EXPECT_FALSE(robot.paintSphere->GetObject().ActiveSelf());

    int finished = 0;
    robot.onTaskFinished.Add([&] { ++finished; });
    // The robot must not remember this quest, or the claim further down could end as soon as it
    // begins.
    CompleteQuest(QuestType::Mop);
    RunFor(2);
    EXPECT_EQ(finished, 0) << "a mop quest while it rests does nothing";

    // A minimum of 0 s is over at once, so what keeps the robot working afterwards is the missing
    // mop quest.
    robot.Earn(Minimum(0));
    EXPECT_TRUE(robot.IsActive());
    EXPECT_TRUE(robot.paintSphere->GetObject().ActiveSelf());
    CompleteQuest(QuestType::Food);
    RunFor(5);
    EXPECT_TRUE(robot.IsActive()) << "neither its minimum time nor another quest ends it";
    CompleteQuest(QuestType::Mop);
    RunFor(1);
    // The end is announced when the shrinking is complete, between 1 and 2 s after the quest, and
    // not when the quest arrives.
    EXPECT_EQ(finished, 0) << "it is still shrinking away";
    RunFor(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(robot.IsActive());
    EXPECT_FALSE(robot.paintSphere->GetObject().ActiveSelf());
    // The model is back at full size although it has just shrunk away, ready for another claim.
    EXPECT_FLOAT_EQ(robot.model->LocalScale().x, 1);
}

// Two brushes of different sizes on one floor each clean their own width.
TEST_F(DysonTest, TwoBrushesCleanOneFloorEachByItsRadius) {
    auto& layer = engine::SceneObject::Create("Floor").AddComponent<engine::PaintableTexture>();
    layer.size = {10, 10};
    layer.resolution = 100;
    layer.Activate();
    // The brushes stand 6 apart, more than their radii of 0.5 and 1.0 together, so their circles
    // do not overlap and the shares can be subtracted.
    auto& small = Placed({-3, 0, 0}).AddComponent<engine::PaintSphere>();
    small.radius = 0.5f;
    Step();
    const float bySmall = layer.CleanShare();
    auto& large = Placed({3, 0, 0}).AddComponent<engine::PaintSphere>();
    large.radius = 1.0f;
    Step();
    // CleanShare covers the whole floor, so the small brush's part is taken off to leave what the
    // large one added.
    const float byLarge = layer.CleanShare() - bySmall;
    EXPECT_GT(bySmall, 0);
    // Area grows with the square of the radius, so twice the radius cleans four times as much. The
    // tolerance leaves room for the coarse edge of circles drawn on a grid.
    EXPECT_NEAR(byLarge / bySmall, 4, 0.6f);
}

}  // namespace
}  // namespace game
