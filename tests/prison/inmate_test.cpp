/*
 * Boots the game into the first prison and follows one inmate, the one in cell 1, through his day,
 * his meetings with the player, fights, bribes and the change of cells. Start writes the settings
 * and the record before booting, and BreakIn brings the player to the popup that offers a fight or
 * a bribe. From there a test taps the popup's buttons and reads the result from the inmate, the
 * rooms and the saved room index. Cell 0 is the player's own at first, and a beaten or bribed
 * inmate moves into it when it is free.
 */
#include "content/characters/prison_npc.h"
#include "content/templates/stealing.h"
#include "digging/level/prison_level_controller.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/button.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/characters/npc_interaction_state_handler.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/animation/animation_events_asset.h"
#include "presentation/panels/fighter_popup.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/doors/idle_door.h"
#include "prison/fights/fight_group.h"
#include "prison/fights/fight_manager.h"
#include "prison/npc/prisoner_brain.h"
#include "prison/npc/searchers.h"
#include "prison/player/bribe_currency_button.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "prison/stealing/currency_carrier.h"
#include "support/boot_test.h"

namespace game {
namespace {

using support::IsNear;

// The inmates are tuned against this value: 70 makes an easy rival, 35 times it one who cannot be
// beaten.
constexpr int kPlayerPower = 350;

/// The first prison after the tutorial, with cells of the test's own tuning.
class InmateTest : public support::BootTest {
protected:
    /// Every inmate refuses the first bribe and takes the others.
    void Start(int inmatePower = 70, bool isNight = true) {
        // The tuning is stored before Boot so that the level is built from it. It sets the same
        // data for six cells, skips the introduction and tutorial, and leaves 100 seconds of night
        // so that dawn does not come by itself in the middle of a test.
        tuneRemote = [=](PrisonRemoteConfig& remote) {
            const BribeOption tooLittle{false, {"money", 1}}, enough{true, {"money", 30}};
            remote.roomDataCollection.dataList.assign(6, {.power = inmatePower, .bribes = {tooLittle, enough, enough}});
            Record().SetIsIntroCutSceneDone(true);
            Record().data.isDigOnBoardingDone = Record().data.isOnboardingDone = true;
            Record().SetIsNight(isNight);
            Record().SetNightTime(100);
        };
        Boot();
        RunFor(1);
        // The player exists only once the level is up, so his power and the inmate are fetched
        // after the boot.
        Player().SetPower(kPlayerPower);
        inmate = Room(1).fightGroup->FirstPrisoner();
    }

    /// Takes the player out of the second cell's shaft, and waits for its inmate.
    void BreakIn() {
        Player().WarpAgent(*Room(1).miningPoint);
        RunFor(1.5f);
        Player().WarpAgent(*Room(1).exitClickPoint);
        ASSERT_NO_FATAL_FAILURE(AwaitChoice());
    }

    // The popup may be showing before its choice of actions is, so both are awaited. The extra
    // half second lets it settle before a button is tapped.
    void AwaitChoice() {
        ASSERT_TRUE(RunUntil([] { return Popup().IsShowing() && Popup().actionGroup->GetObject().ActiveSelf(); }, 15));
        RunFor(0.5f);
    }

    void KnockOutInmate() {
        Tap(*Popup().fightButton);
        // IsDestroyed means beaten here, not removed: the inmate's object goes on to walk to
        // another cell. The 200 taps bound the loop, and running into the 0.35 seconds between
        // them is the normal case, so that result is dropped.
        for (int taps = 0; taps < 200 && !inmate->IsDestroyed(); ++taps) {
            Tap(*Popup().hitButton);
            static_cast<void>(RunUntil([&] { return inmate->IsDestroyed(); }, 0.35f));
        }
        ASSERT_TRUE(inmate->IsDestroyed());
    }

    // The player never strikes, so the bout ends with his defeat if the inmate is strong enough.
    void LoseBout() {
        Tap(*Popup().fightButton);
        ASSERT_TRUE(RunUntil([] { return Player().IsDestroyed(); }));
    }

    // Being behind the door line alone would fit the neighbouring cells too, so he must also be
    // within 5 of this room's own point.
    bool IsIn(const PrisonRoom& room) const {
        const engine::Vector3 at = inmate->GetTransform().Position();
        return at.z < room.door->GetTransform().Position().z && engine::Distance(at, room.Point()->Position()) < 5;
    }

    static PersistManager& Record() { return *PersistManager::Instance(); }
    static PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }
    static FighterPopup& Popup() { return *engine::FindComponent<FighterPopup>(); }
    static PrisonRoom& Room(int id) {
        return *engine::SceneObject::Find("Cell" + std::to_string(id))->GetComponent<PrisonRoom>();
    }

    // The reference turns false once the inmate has been removed, which the last test relies on.
    engine::Ref<PrisonerBrain> inmate;
};

TEST_F(InmateTest, LeavesHisCellByDayAndHurriesBackWhenNightComes) {
    Start();
    // The player's own cell has no inmate in it.
    EXPECT_TRUE(Room(0).fightGroup->prisonerBrain.empty());
    EXPECT_TRUE(IsIn(Room(1)));
    // Kept from before the first walk, as the hurry and the return to normal are both measured
    // against it.
    const float speed = inmate->agent->speed;

    DayCycleManager::Instance()->StartDayRoutine(true, false, 0);
    ASSERT_TRUE(RunUntil(
        [&] { return inmate->GetTransform().Position().z > Room(1).door->GetTransform().Position().z + 1; }, 15));
    EXPECT_FALSE(inmate->IsInsideRoom());
    RunFor(5);

    // The second call home must not speed him up again.
    DayCycleManager::Instance()->StartDayRoutine(false, false, 1);
    RunFor(4.1f);
    inmate->MoveInsideOfRoom();
    // Raised twice, the speed would be 2.25 times the usual one instead of 1.5.
    EXPECT_FLOAT_EQ(inmate->agent->speed, speed * 1.5f);
    // The usual speed comes back with his arrival. Both are awaited together, since either one
    // alone could hold a moment earlier.
    ASSERT_TRUE(RunUntil([&] { return IsIn(Room(1)) && inmate->agent->speed == speed; }, 40));
    EXPECT_TRUE(Room(1).door->IsLocked());
    EXPECT_FALSE(Room(1).door->HasPrisonerBrain());
}

TEST_F(InmateTest, StaysInUntilTheCutSceneHasBeenSeenAndNeverRepeatsHisLastTwoBehaviours) {
    Start();
    Record().SetIsIntroCutSceneDone(false);
    // The day is only announced, with the cut scene marked as not yet seen, so he has a reason to
    // leave and must not.
    DayCycleManager::onDayChanged.Raise(true);

    std::vector<BehaviourAnimationType> played{inmate->CurrentBehaviour()};
    while (played.size() < 4) {
        ASSERT_TRUE(RunUntil([&] { return inmate->CurrentBehaviour() != played.back(); }, 25));
        // The wait above already rules out a repeat of the last behaviour, so this looks one
        // further back. With a single entry there is none, and the index would wrap below zero.
        if (played.size() > 1) {
            EXPECT_NE(inmate->CurrentBehaviour(), played[played.size() - 2]);
        }
        played.push_back(inmate->CurrentBehaviour());
        EXPECT_TRUE(IsIn(Room(1)));
    }
}

TEST_F(InmateTest, StartsADayInTheYardAndMeetsThePlayerOnlyWhenHeMay) {
    Start(70, false);
    EXPECT_FALSE(IsIn(Room(1)));
    inmate->StopBehaviourAnimation();
    inmate->animationEventsAsset = content::EventSet("shove");
    // The searcher is given the player by hand, and raising its event stands in for seeing him, so
    // no one has to walk anywhere.
    inmate->playerSearcher->playerBrain = Player();
    const auto meets = [&](bool isEnabled, bool isDusk, bool isPlayerBusy) {
        NpcInteractionStateHandler::isInteractionEnabled = isEnabled;
        Record().SetIsGonnaBeNight(isDusk);
        Player().inFightCollection = isPlayerBusy;
        inmate->playerSearcher->OnPlayerStateChanged.Raise(true);
        // A meeting involves both sides, so one with an animation and the other without would not
        // count.
        return inmate->HasEventAnim() && Player().HasEventAnim();
    };
    // The three refusals come first, because a meeting leaves both of them in an event animation.
    EXPECT_FALSE(meets(false, false, false));
    EXPECT_FALSE(meets(true, true, false));
    EXPECT_FALSE(meets(true, false, true));
    EXPECT_TRUE(meets(true, false, false));
    EXPECT_EQ(inmate->CurrentBehaviour(), BehaviourAnimationType::Push);
}

TEST_F(InmateTest, HisBubbleShowsOnlyWhileHeTalks) {
    Start(70, false);
    const engine::SceneObject& bubble = inmate->talkingBouble->GetObject();
    inmate->SetBehaviour(BehaviourAnimationType::Argument, true);
    RunFor(0.4f);
    EXPECT_TRUE(bubble.ActiveSelf());
    // The bubble has reached full size by 0.4 seconds, and the same time is enough for it to be
    // put away again below.
    EXPECT_THAT(inmate->talkingBouble->LocalScale(), IsNear(engine::kOne, 0.01f));

    inmate->StopBehaviourAnimation();
    RunFor(0.4f);
    EXPECT_FALSE(bubble.ActiveSelf());
}

TEST_F(InmateTest, HisPurseGoesByWhatHeIsDoingAndAWonMemberHasNone) {
    Start();
    StealQuestData& purses = content::Purses();
    // Each pool is cut down to one purse with a duration of its own, so the duration tells which
    // pool the inmate's purse came from: 1 for the default, 2 for the wall.
    purses.stealPool[purses.prisonerDefault] = {{.duration = 1}};
    purses.stealPool[purses.prisonerWall] = {{.duration = 2}};
    const auto purseWhile = [&](BehaviourAnimationType type) {
        inmate->StartDayOutside(false);
        inmate->SetBehaviour(type, true);
        inmate->HandleStealQuest(QuestData(QuestType::StealCurrency, 0, 0, 1, false, 0));
        RunFor(1.3f);
        const QuestCurrencyCarrier& carrier = *inmate->questCurrencyCarrier;
        // An inactive exchange means that he carries no purse, and becomes 0, a duration neither
        // pool uses.
        return carrier.exchangeData.isActive ? carrier.Data()->duration : 0;
    };
    EXPECT_EQ(purseWhile(BehaviourAnimationType::LeanToWall), 2);
    EXPECT_EQ(purseWhile(BehaviourAnimationType::Thinking), 1);
    // Clearing room 1 makes its inmate a won member, and the same call that gave him a purse just
    // now must no longer do so.
    Record().PrisonLevelData().clearedRooms.push_back(1);
    EXPECT_EQ(purseWhile(BehaviourAnimationType::Thinking), 0);
}

TEST_F(InmateTest, ABeatenInmateHandsOverHisCellAndWalksToAFreeOne) {
    Start();
    std::vector<bool> states;
    // The listener writes to a local vector, so it is removed at the end of the test, before that
    // vector goes.
    const auto listener = FightManager::OnFightStateChanged.Add([&](bool state) { states.push_back(state); });
    ASSERT_NO_FATAL_FAILURE(BreakIn());
    EXPECT_TRUE(Room(1).diamonds.empty());
    // From the break-in until the fight is settled the player cannot walk; the end of the fight
    // must free him again.
    EXPECT_TRUE(Player().IsMovementDisabled());

    ASSERT_NO_FATAL_FAILURE(KnockOutInmate());
    EXPECT_EQ(Player().AttackedCount(), 7);
    EXPECT_LT(Player().CurrentHealth(), kPlayerPower) << "he hits back";
    // The cell changes hands about 5 seconds after the knockout: not yet at 4.8, but by 5.2.
    RunFor(4.8f);
    EXPECT_EQ(Record().PrisonLevelData().roomIndex, 0);
    RunFor(0.4f);
    EXPECT_EQ(Record().PrisonLevelData().roomIndex, 1);
    EXPECT_THAT(states, testing::ElementsAre(true, true, false));
    EXPECT_FALSE(Player().IsMovementDisabled());
    // His old cell is marked as taken as soon as it is given away, before the loser has arrived in
    // it.
    EXPECT_TRUE(Room(0).hasFighter);

    ASSERT_TRUE(RunUntil([&] { return IsIn(Room(0)); }, 20));
    RunFor(1);
    EXPECT_TRUE(Room(1).door->IsLocked());
    EXPECT_FALSE(Room(1).door->playerObstacle2->ActiveSelf());
    // Winning the cell does not by itself bring the day.
    EXPECT_TRUE(Record().IsNight());
    FightManager::OnFightStateChanged.Remove(listener);
}

TEST_F(InmateTest, ALateBribeBringsTheDayAndHeMovesOutTheNextNight) {
    Start();
    // Covers the refused offer of 1 as well as the accepted one of 30.
    IdleInventory::EarnMoney(100);
    ASSERT_NO_FATAL_FAILURE(BreakIn());
    const int day = Record().DayCount();
    // Marks the day as due once the encounter is over. The mark must be used up by the bribe that
    // succeeds, and not by the refused one.
    FightManager::Instance()->setDayOnEnd = true;

    Tap(*Popup().bribeButton);
    Tap(*Popup().bribeButtons[0]);
    // After the refusal the popup comes back with the room index unchanged, so a further offer can
    // be made.
    ASSERT_TRUE(RunUntil([] { return Popup().IsShowing(); }));
    RunFor(0.5f);
    EXPECT_EQ(Record().PrisonLevelData().roomIndex, 0);
    Tap(*Popup().bribeButtons[1]);
    ASSERT_TRUE(RunUntil([] { return Record().PrisonLevelData().roomIndex == 1; }));
    // His new room is assigned with the change of cells, although he does not walk there until the
    // next night.
    EXPECT_EQ(inmate->prisonRoom, engine::Ref<PrisonRoom>(Room(0)));
    EXPECT_FALSE(FightManager::Instance()->setDayOnEnd);

    ASSERT_TRUE(RunUntil([&] { return !Record().IsNight() && !inmate->IsInsideRoom(); }, 20));
    EXPECT_EQ(Record().DayCount(), day + 1);

    // He is in the gang now: he follows the player out, and goes to his new cell at night.
    const engine::Vector3 yard = Room(2).NavmeshPoint(0)->Position();
    Player().WarpAgent(yard);
    ASSERT_TRUE(RunUntil([&] { return engine::Distance(inmate->GetTransform().Position(), yard) < 2.5f; }, 15));
    DayCycleManager::Instance()->StartDayRoutine(false, false, 5);
    EXPECT_TRUE(RunUntil([&] { return IsIn(Room(0)); }, 30));
}

TEST_F(InmateTest, TheLastLostBoutEndsTheNightInTheOldCell) {
    // 35 * 350 = 12250, far above the player's 350, so a player who does not strike is sure to
    // lose.
    Start(35 * kPlayerPower);
    // Two lives: the first lost bout leads back to the choice, the second ends the night.
    GameSettings::Current()->playerSettings.fightLiveCount = 2;
    ASSERT_NO_FATAL_FAILURE(BreakIn());
    const int day = Record().DayCount();

    ASSERT_NO_FATAL_FAILURE(LoseBout());
    const int blows = inmate->AttackedCount();
    RunFor(4.5f);
    EXPECT_EQ(inmate->AttackedCount(), blows) << "a winner stops punching";
    ASSERT_NO_FATAL_FAILURE(AwaitChoice());

    // The first bout's routine must not go on refilling the stamina too.
    Tap(*Popup().fightButton);
    EXPECT_FLOAT_EQ(Player().CurrentHealth(), kPlayerPower);
    Player().SetCurrentStamina(0);
    RunFor(0.5f);
    // One routine refills half of the per-second amount in half a second. With the first bout's
    // routine still running it would be about twice that, far outside the tolerance.
    EXPECT_NEAR(Player().CurrentStamina(), Player().StaminaRecoverMultiplier() / 2, 1);

    ASSERT_TRUE(RunUntil([] { return !Record().IsNight(); }, 20));
    RunFor(3);
    // Losing twice counts a single day, and the player wakes at the spawn point of the cell he
    // already had.
    EXPECT_EQ(Record().DayCount(), day + 1);
    EXPECT_EQ(Record().PrisonLevelData().roomIndex, 0);
    EXPECT_THAT(Player().GetTransform().Position(), IsNear(Room(0).spawnPoint->Position(), 0.5f));
    EXPECT_FALSE(Player().IsMovementDisabled());
    EXPECT_FALSE(Popup().IsShowing());
}

TEST_F(InmateTest, TheSecondPrisonHasFiveRivalsToo) {
    Start();
    GoTo(SceneType::Dig2);
    RunFor(2);
    // Rivals live in cells 1 to 5, each with the power from his own room's data; cell 0 is checked
    // apart, as it has none.
    for (int id = 1; id < 6; ++id) {
        EXPECT_EQ(Room(id).fightGroup->FirstPrisoner().Power(), Room(id).GetFighterData().power);
    }
    EXPECT_TRUE(Room(0).fightGroup->prisonerBrain.empty());
}

TEST_F(InmateTest, ALoserWithNowhereToGoIsRemoved) {
    Start();
    ASSERT_NO_FATAL_FAILURE(BreakIn());
    // Cell 0 is the one that falls free in this exchange, so marking it as occupied leaves the
    // loser without a place.
    Room(0).hasFighter = true;
    // Reports the encounter as won without a blow, which leads straight to the handing over of the
    // cell.
    Room(1).fightGroup->OnDiceRollComplete(true);
    Step();
    EXPECT_FALSE(inmate);
    EXPECT_EQ(Logged("Is room null:True Is room same:False"), 1);
    // Having no place for the loser must not hold up the winner: he still gets the cell and can
    // walk again.
    EXPECT_EQ(Record().PrisonLevelData().roomIndex, 1);
    EXPECT_FALSE(Player().IsMovementDisabled());
}

}  // namespace
}  // namespace game
