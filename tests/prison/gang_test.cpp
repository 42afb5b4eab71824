/*
 * Runs the prison with some gang members won and some selected, and checks the selection popup,
 * how members follow the player, and how they are let go. A selection is made through the popup's
 * buttons, its controller or a claimed cell, and is read back from the saved list of ids. The
 * inmate behind an id is found by his looks, and his state handler tells whether he follows or is
 * locked. Member ids start at 1, while the lists behind them start at 0.
 */
#include "content/templates/gang.h"

#include "content/flags.h"
#include "content/scenes/prison/floor_plan.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "presentation/ui/popup.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/gang/gang_indicators.h"
#include "prison/gang/gang_manager.h"
#include "prison/gang/gang_references.h"
#include "prison/gang/prisoner_gang_state_handler.h"
#include "prison/npc/prisoner_brain.h"
#include "prison/rooms/prison_room.h"
#include "support/prison_life_test.h"

namespace game {
namespace {

using engine::Vector3;
using testing::ElementsAre;

class GangTest : public support::PrisonLifeTest {
protected:
    /// By day, with members 1 to 3 won.
    void BeginWith(std::vector<int> selected) {
        Begin(false, [=] {
            Persist().PrisonLevelData().clearedRooms = {1, 2, 3};
            // The ids are stored as given, even those of members who have not been won, so a test
            // can see how the game treats such a record.
            Persist().SetSelectedGangMemberId(selected);
        });
    }

    static GangCharacterSelectionController& Selection() {
        return GangManager::Instance()->gangUIController->SelectionController();
    }
    // Calls the controller directly, so the popup need not be open. The same call selects a member
    // or dismisses him, depending on his present state.
    static void Toggle(int id) { Selection().SelectGangCharacterButton(Selection().containers.at(id - 1)); }
    static const std::vector<int>& Saved() { return Persist().SelectedGangMemberId(); }

    // Inmates carry no member id here, so the appearance group they share with the member's entry
    // identifies them. A missing inmate throws, which ends the test with a message instead of a
    // null access.
    static PrisonerBrain& Member(int id) {
        for (const auto& inmate : engine::FindComponents<PrisonerBrain>()) {
            if (inmate->appearanceAttributeGroup == content::GangMembers().at(id - 1)->appearanceAttributeGroup)
                return *inmate;
        }
        throw std::logic_error("Nobody wears the member's look.");
    }

    // Half a second lets the popup react before the next tap or check.
    void Click(std::string_view name) {
        Tap(*engine::SceneObject::Find(name));
        RunFor(0.5f);
    }
};

TEST_F(GangTest, ThePopupKeepsTheTwoLatestPicksOfThoseWon) {
    BeginWith({4, 2});
    EXPECT_EQ(Selection().SelectedContainers().size(), 1u) << "the fourth has not been won";
    // Member 4 is locked because his cell is not among the cleared ones. An id that belongs to no
    // member must not count as locked.
    EXPECT_TRUE(GangManager::Instance()->IsWorkerLocked(Member(4).appearanceAttributeGroup->id));
    EXPECT_FALSE(GangManager::Instance()->IsWorkerLocked("stranger"));

    Click("GangButtonFace");
    Click("Pick1");
    EXPECT_THAT(Saved(), ElementsAre(2, 1));
    // Two places are kept in order of choice: from 2, 1 the pick of 3 pushes out the oldest and
    // leaves 1, 3.
    Click("Pick3");
    EXPECT_THAT(Saved(), ElementsAre(1, 3));
    Click("Drop1");
    EXPECT_THAT(Saved(), ElementsAre(3));

    // While selection is switched off, a tap on the spot of the second pick button must not reach
    // the saved list.
    Selection().SetEnabled(false);
    TapAt(engine::Vector2(engine::SceneObject::Find("Pick2")->GetTransform().Position()));
    EXPECT_THAT(Saved(), ElementsAre(3)) << "frozen";
    // Index 2 is member 3, the one still selected. Freezing the controller does not turn his
    // button into a disabled one.
    EXPECT_FALSE(Selection().IsButtonDisabled(Selection().containers[2]));
}

TEST_F(GangTest, AWonCellSelectsItsInmate) {
    BeginWith({});
    PrisonRoom& cell = *engine::SceneObject::Find("Cell4")->GetComponent<PrisonRoom>();
    // The cell is recorded as cleared before the claim is announced, since a member who is not won
    // would not be selected.
    Persist().PrisonLevelData().clearedRooms.push_back(4);
    PrisonLevelController::OnRoomClaimed.Raise(cell);
    EXPECT_THAT(Saved(), ElementsAre(4));
    EXPECT_TRUE(Member(4).gangStateHandler->IsGangIndicatorActive());
}

TEST_F(GangTest, MembersFollowOnEitherSideByDayAndGoHomeAtNight) {
    BeginWith({1, 2});
    const Vector3 place(-12, 0, 16.6f);
    // Only the player is moved; the two members have to walk to him within the 8 seconds.
    Player().agent->Warp(place);
    RunFor(8);
    const Vector3 first = Member(1).GetTransform().Position(), second = Member(2).GetTransform().Position();
    EXPECT_LT(engine::Distance(first, place), 2.5f);
    EXPECT_LT(engine::Distance(second, place), 2.5f);
    // Both stand near him but apart from each other, so they cannot have been given the same
    // point.
    EXPECT_GT(engine::Distance(first, second), 0.8f);

    DayCycleManager::Instance()->ClickDayState(false);
    RunFor(25);
    for (const int id : {1, 2}) {
        EXPECT_FALSE(Member(id).gangStateHandler->IsFollowingPlayer());
        // Cells lie at z values below the cell front, so this says that both are indoors again.
        EXPECT_LT(Member(id).GetTransform().Position().z, content::plan::kCellFrontZ);
    }
}

TEST_F(GangTest, NoFollowPointLiesInACell) {
    BeginWith({});
    const auto points = GangLevelReferenceManager::Instance()->GetReference()->points;
    // The player is the only one moved between the two calls and no time passes, so the answer
    // depends on where he stands and not on the member who asks.
    EXPECT_FALSE(points->GetMovePoint(*Member(1).agent));
    Player().agent->Warp(kCorridor);
    EXPECT_TRUE(points->GetMovePoint(*Member(1).agent));
}

TEST_F(GangTest, AWarpedFollowerLandsBesideThePlayerFacingHisWay) {
    BeginWith({});
    Player().agent->Warp(kCorridor);
    Player().GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(Member(4).gangStateHandler->TryInstantFollow(*Member(4).agent)) << "they have not been at work";

    // Member 4 has not been won, so the warp itself does not ask for membership. It puts him
    // within 2 of the player and gives him the player's heading of 90 degrees.
    WarpHelper::WarpToPlayerPoint(*Member(4).agent);
    EXPECT_THAT(Member(4).GetTransform().Position(), support::IsNear(kCorridor, 2));
    EXPECT_NEAR(Member(4).GetTransform().EulerAngles().y, 90, 0.1f);
}

TEST_F(GangTest, OnlyFollowersMopAlong) {
    BeginWith({1});
    const auto addIndicator = [](int id) -> engine::SceneObject& {
        MoppingIndicatorController& mopping = *Member(id).gangStateHandler->moppingIndicatorController;
        // The bucket is an object of its own, so its active state can be read without touching the
        // inmate. The list is then replaced, leaving it as the single indicator.
        engine::SceneObject& bucket = mopping.GetObject().AddChild("Bucket");
        mopping.moppingIndicators = {bucket.AddComponent<MoppingIndicator>()};
        return bucket;
    };
    const engine::SceneObject &follower = addIndicator(1), &other = addIndicator(2);
    auto& mopping = content::flags::AddInvoker(engine::SceneObject::Create("Mop"), "mopping");

    for (const bool isMopping : {true, false}) {
        mopping.SetActiveState(isMopping);
        // The indicators take up the changed flag in the next frame, not at the moment it is set.
        Step();
        EXPECT_EQ(follower.ActiveSelf(), isMopping);
        // Member 2 is won but not selected, so being in reach of the gang is not enough.
        EXPECT_FALSE(other.ActiveSelf());
    }
}

TEST_F(GangTest, EveryDismissalEndsItsLock) {
    BeginWith({1});
    const PrisonerGangStateHandler& member = *Member(1).gangStateHandler;
    Toggle(1);
    RunFor(1);
    // He is picked again 1 second after his dismissal. The check below comes 4 seconds after it,
    // when a lock of 3 seconds would have run out, so the new pick must have stopped the old
    // timer.
    Toggle(1);
    RunFor(3);
    EXPECT_TRUE(member.GangSelectLock()) << "he was picked again in time";

    Toggle(1);
    // This time the dismissal stands: the lock holds at 2.9 seconds and is gone at 3.1. He stops
    // following at once, before it ends.
    RunFor(2.9f);
    EXPECT_TRUE(member.GangSelectLock());
    EXPECT_FALSE(member.IsFollowingPlayer());
    RunFor(0.2f);
    EXPECT_FALSE(member.GangSelectLock());
}

}  // namespace
}  // namespace game
