/*
 * Walks the player around a row of cells and checks doors, cameras, mines and ownership as day and
 * night change. Cell 0 is the player's home and cell 1 belongs to a fighter until it is claimed.
 * The tests start at night with the home door locked, so one that needs him outside either unlocks
 * the door or switches to day. Where he is gets read from his room state, his depth and the live
 * camera, and whether he digs from miningEnabled.
 */
#include "content/scenes/prison/floor_plan.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/remote/custom_remote_data_manager.h"
#include "presentation/animation/behaviour_animation_type.h"
#include "presentation/panels/info_panel.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/doors/idle_door.h"
#include "prison/fights/fight_manager.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/rooms/prison_room_mesh_changer.h"
#include "prison/rooms/room_part.h"
#include "quests/core/quest_controller.h"
#include "support/cell_test.h"

namespace game {
namespace {

using engine::kBack;
using engine::kForward;
using engine::Vector3;
namespace plan = content::plan;

class CellsTest : public support::CellTest {
protected:
    // Depth grows from the cell toward the corridor; a value below plan::kCellFrontZ means he is
    // inside.
    static float Depth() { return Player().GetTransform().Position().z; }
    static RoomPart& MineOf(int id) { return *Cell(id).roomParts.at(1); }

    /// Lets the player out, and leaves him in the corridor.
    void WalkOut() {
        // At night the locked door would stop him, so it has to be unlocked before the walk.
        Cell(0).door->SetDisable(false);
        Walk(kForward, 4.5f);
    }
};

TEST_F(CellsTest, ByNightTheDoorLocksBehindThePlayerAndNeverOnHim) {
    IdleDoor& door = *Cell(0).door;
    Walk(kForward, 4);
    EXPECT_LT(Depth(), plan::kCellFrontZ);
    EXPECT_EQ(Player().PlayerRoomState(), RoomPartType::Room);
    // Walking into the locked door both stops him and brings up the info panel.
    EXPECT_TRUE(InfoPanel::IsShowing());

    // He has been waiting at the door, so it opens as it is unlocked.
    door.SetDisable(false);
    EXPECT_TRUE(door.CurrentState());
    Walk(kForward, 2.5f);
    EXPECT_EQ(Player().PlayerRoomState(), RoomPartType::Outside);
    EXPECT_EQ(LiveCamera(), "FollowCamera");
    EXPECT_FALSE(door.CurrentState());

    // He turns back on the very step that locks it.
    for (int step = 0; step < 100 && !door.IsLocked(); ++step) Walk(kBack, 0.05f);
    // He came back 0.05 at a time, for at most 100 steps, so the lock is caught just as it closes.
    // Walking out at once must leave him inside a shut door, not in the doorway.
    Walk(kForward, 2);
    EXPECT_TRUE(door.IsLocked());
    EXPECT_FALSE(door.CurrentState());
    EXPECT_LT(Depth(), plan::kCellFrontZ);
    EXPECT_EQ(Player().PlayerRoomState(), RoomPartType::Room);
    EXPECT_EQ(LiveCamera(), "CellCamera");
}

TEST_F(CellsTest, ByDayALockedDoorLetsThePlayerOut) {
    Record().SetIsNight(false);
    // Nothing unlocks the door here; by day walking up to it is enough. Coming back in does not
    // lock it behind him either.
    Walk(kForward, 4.5f);
    EXPECT_EQ(Player().PlayerRoomState(), RoomPartType::Outside);
    Walk(kBack, 4);
    EXPECT_EQ(Player().PlayerRoomState(), RoomPartType::Room);
    EXPECT_FALSE(Cell(0).door->IsLocked());
}

TEST_F(CellsTest, AnotherCellKeepsThePlayerOutEvenWhileItsDoorIsUnlocked) {
    WalkOut();
    PutPlayerAt(plan::CellAt(1).door + kForward * 2.0f);
    // Unlocking the door is not enough to let him into a cell that is not his: he is still held in
    // front of it.
    Cell(1).door->SetDisable(false);
    Walk(kBack, 4);
    EXPECT_GT(Depth(), plan::kCellFrontZ);
    EXPECT_EQ(Player().PlayerRoomState(), RoomPartType::Outside);
}

TEST_F(CellsTest, ADoorShutsAfterSomebodyWhoCameBeforeAnInmateTookHoldOfIt) {
    IdleDoor& door = *Cell(0).door;
    door.SetDisable(false);
    Walk(kForward, 2.5f);
    ASSERT_TRUE(door.CurrentState());

    // The inmate becomes the door's opener while the player is still in the doorway. The player's
    // leaving must still shut the door, and his coming back must not open it for him.
    door.AddOpener(engine::SceneObject::Create("Inmate", false).AddComponent<CharacterBrainBase>());
    Walk(kForward, 2.5f);
    EXPECT_FALSE(door.CurrentState());
    Walk(kBack, 1.5f);
    EXPECT_FALSE(door.CurrentState());
}

TEST_F(CellsTest, TheTunnelCountsAsTheMineAndTheNextCellEndsTheDig) {
    Walk({-1, 0, 0}, 1.8f);
    RunFor(1.5f);
    EXPECT_TRUE(Player().miningEnabled);
    EXPECT_EQ(LiveCamera(), "MiningCamera");
    // The zone that started the dig is switched off while the dig goes on.
    EXPECT_FALSE(MineOf(0).zone->GetObject().ActiveSelf());

    // Leaving both parts of his own cell is what happens when he tunnels out, so it must not end
    // the dig.
    Cell(0).OnRoomExit(RoomPartType::Room);
    Cell(0).OnRoomExit(RoomPartType::Mine);
    EXPECT_TRUE(Player().miningEnabled);

    Cell(1).OnRoomEnter(RoomPartType::Mine);
    Cell(1).OnRoomEnter(RoomPartType::Room);
    EXPECT_TRUE(Player().miningEnabled);
    // Entering the neighbour's mine and room changes nothing yet; leaving that mine for the room
    // is what ends the dig.
    Cell(1).OnRoomExit(RoomPartType::Mine);
    EXPECT_FALSE(Player().miningEnabled);
    EXPECT_TRUE(Cell(1).IsFighterRoom());
    EXPECT_FALSE(Cell(0).IsFighterRoom());
}

TEST_F(CellsTest, TheMineShutsForTheDayAndOpensForTheNight) {
    RoomPart& mine = MineOf(0);
    // The night's mine is open at the start, so day comes first and night then has something to
    // reopen. The fighter's mine stays shut in both cases.
    for (const bool isDay : {true, false}) {
        DayCycleManager::onDayGonnaChange.Raise(isDay);
        EXPECT_NE(mine.zone->GetObject().ActiveInHierarchy(), isDay);
        EXPECT_FALSE(MineOf(1).zone->GetObject().ActiveInHierarchy());
        PutPlayerAt(plan::CellAt(0).miningPoint);
        EXPECT_NE(Player().miningEnabled, isDay);
    }
}

TEST_F(CellsTest, DawnFetchesADiggerBackToHisCellButLeavesAWalkerWhereHeIsUnlessHeLostTheNight) {
    // No nightfall is needed before the first dawn, as the test begins at night; the later ones
    // each need one so that the day really changes.
    DayCycleManager& clock = *DayCycleManager::Instance();
    const auto dawn = [&] {
        clock.SetDay(true, true, false);
        RunFor(2);
        EXPECT_FALSE(Player().miningEnabled);
    };
    const auto nightfall = [&] {
        clock.SetDay(false, true, false);
        RunFor(2);
    };
    const Vector3 home = plan::CellAt(0).spawn.position;
    const auto feet = [] { return Player().GetTransform().Position(); };

    Walk({-1, 0, 0}, 1.8f);
    RunFor(1.5f);
    ASSERT_TRUE(Player().miningEnabled);
    dawn();
    EXPECT_LT(engine::Distance(feet(), home), 0.2f);

    Walk(kForward, 4.5f);
    ASSERT_EQ(Player().PlayerRoomState(), RoomPartType::Outside);
    // Standing in the corridor, he is not digging, so dawn must leave him within 0.2 of this spot.
    const Vector3 corridor = feet();
    nightfall();
    dawn();
    EXPECT_LT(engine::Distance(feet(), corridor), 0.2f);

    nightfall();
    FightManager::Instance()->isPlayerLostEnough = true;
    dawn();
    EXPECT_LT(engine::Distance(feet(), home), 0.2f);
    // Dawn uses the flag up, so one lost night sends him home once and not on every morning after.
    EXPECT_FALSE(FightManager::Instance()->isPlayerLostEnough);
}

TEST_F(CellsTest, TheMineIsRefusedWhileAQuestIsShown) {
    int refusals = 0;
    const auto listener = PrisonRoom::onMineShowDisabled.Add([&] { ++refusals; });
    QuestController::Instance()->ShowQuest(QuestData(QuestType::WashClothes, 0, 0, 1, false, 0));
    Cell(0).OnRoomEnter(RoomPartType::Mine);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Player().miningEnabled);
    // The event is static and outlives the test, while the listener holds a reference to the local
    // counter, so it has to be removed here.
    PrisonRoom::onMineShowDisabled.Remove(listener);
}

TEST_F(CellsTest, AClaimMovesTheHomeAndRetiresTheFirstCell) {
    const auto doorMesh = [](int id) { return Cell(id).prisonRoomMeshChanger.at(0)->filter->mesh; };
    // Taken before the claim, to compare with the door mesh that the new owner gets.
    const engine::MeshPtr rivalsDoor = doorMesh(1);
    // Holds on to the item itself, so that its destruction can be seen after the claim.
    const auto homely = Cell(0).itemsSelected.at(0);
    PutPlayerAt(plan::CellAt(1).spawn.position);
    Level().ClaimRoom(1);
    Step();

    EXPECT_TRUE(Cell(1).IsPlayerRoom());
    EXPECT_FALSE(Cell(1).hasFighter);
    // The obstacle that keeps the player out is lifted from the claimed cell and, further down,
    // put up at the one he left.
    EXPECT_FALSE(Cell(1).door->playerObstacle->ActiveSelf());
    EXPECT_NE(doorMesh(1), rivalsDoor);
    EXPECT_TRUE(MineOf(1).zone->GetObject().ActiveInHierarchy());

    EXPECT_FALSE(homely);
    EXPECT_TRUE(Cell(0).itemsCompleted.at(0)->ActiveSelf());
    EXPECT_TRUE(Cell(0).door->playerObstacle->ActiveSelf());
    // The old home is now open to an NPC's claim and its mine is closed, so the player keeps a
    // single working mine.
    EXPECT_TRUE(Cell(0).IsClaimableByNpc());
    EXPECT_FALSE(MineOf(0).zone->GetObject().ActiveInHierarchy());
}

TEST_F(CellsTest, SpotsAreHandedOutFreeFirstThenTakenThenAny) {
    using enum BehaviourAnimationType;
    // The room is disabled because only its choice of spots is tested, on a list filled by hand.
    PrisonRoom& cell = Spawn<PrisonRoom>([](PrisonRoom& room) { room.SetEnabled(false); });
    for (const auto type : {Toilet, Sleep, Sleep}) {
        cell.interactableObjects.emplace_back(Spawn<PrisonInteractableObject>())->type = type;
    }
    const auto& spots = cell.interactableObjects;
    spots[1]->SetTaken(cell.GetObject());
    EXPECT_EQ(cell.GetInteractableObject(Sleep), spots[2]);
    spots[2]->SetTaken(cell.GetObject());
    EXPECT_EQ(cell.GetInteractableObject(Sleep)->type, Sleep);
    // No spot has the type Thinking, so the choice falls back to any spot; the toilet is the first
    // in the list and the only one not taken.
    EXPECT_EQ(cell.GetInteractableObject(Thinking), spots[0]);
}

TEST_F(CellsTest, BothPrisonsHaveSixFightersWhoCanHitAndBeBribed) {
    const RoomDataCollection& rooms = CustomRemoteDataManager::Instance()->roomDataCollection;
    for (const auto& list : {rooms.dataList, rooms.dataListDig2}) {
        // A wrong count ends the test at once, before the single rooms are looked at.
        ASSERT_EQ(list.size(), 6u);
        for (const PrisonRoomData& room : list) {
            EXPECT_TRUE(room.IsValid());
            EXPECT_GE(room.power, 35);
            // One sufficient bribe is enough for a room; the others may fall short.
            EXPECT_TRUE(std::ranges::any_of(room.bribes, &BribeOption::isEnough));
        }
    }
}

}  // namespace
}  // namespace game
