/*
 * Boots the game into the prison and checks how its level controller keeps track of rooms, hands
 * out spots to characters and shares the mining canvas between digging and walking. The room tests
 * write the saved record directly and then change scene, so that the controller has to rebuild its
 * state from it. The two dig button tests open the canvas first and then drive real presses frame
 * by frame, counting clicks through a listener on the button.
 */
#include "digging/level/prison_level_controller.h"

#include "digging/level/mining_canvas_controller.h"
#include "digging/mining/mine_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_probe.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "presentation/buttons/clicker_button.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "support/boot_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PrisonLevelControllerTest : public support::BootTest {
protected:
    // The resident callback has to be set before Boot, which builds the scene with it. It marks
    // the intro and the digging lesson as done ahead of BuildResident, so that what is built there
    // already finds them finished.
    PrisonLevelControllerTest() {
        SetResident([](engine::Scene& scene) {
            PersistData& record = PersistManager::Instance()->data;
            record.isIntroCutSceneDone = record.isDigOnBoardingDone = true;
            content::BuildResident(scene);
        });
        Boot();
    }

    static PrisonLevelController& Level() { return *PrisonLevelController::Instance(); }
    static PrisonLevelData& Record() { return PersistManager::Instance()->PrisonLevelData(); }
    // Looking up a room here also changes the last visited room, since the id is set before
    // GetLastRoom resolves it. A test that depends on that id must set it again afterwards.
    static PrisonRoom& Room(int id) {
        Level().SetLastVisitedRoomId(id);
        return *Level().GetLastRoom();
    }
};

TEST_F(PrisonLevelControllerTest, OnlyTheRoomThatThePlayerStandsInCanBeClaimed) {
    std::vector<int> claimed;
    PrisonLevelController::OnRoomClaimed.Add(&Level(), [&](PrisonRoom& room) { claimed.push_back(room.Id()); });
    Record().availableRooms = {1, 2};
    // Raising the event stands in for the player walking into room 1. Room 2 is available as well,
    // so the refusal that follows is due to where he stands.
    PrisonLevelController::onRoomTypeChanged.Raise(Room(1));

    Level().ClaimRoom(2);
    EXPECT_THAT(Record().clearedRooms, IsEmpty());

    Level().ClaimRoom(1);
    EXPECT_THAT(claimed, ElementsAre(1));
    EXPECT_THAT(Record().clearedRooms, ElementsAre(1));
    EXPECT_THAT(Record().availableRooms, ElementsAre(2));
    EXPECT_TRUE(Room(1).IsPlayerRoom());
    EXPECT_FALSE(Room(0).IsPlayerRoom());

    // The claim must outlast a change of scene: the room is the player's again, and he starts from
    // its spawn point.
    GoTo(SceneType::Dig);
    EXPECT_TRUE(Room(1).IsPlayerRoom());
    EXPECT_THAT(Level().playerSpawnPoint->Position(), support::IsNear(Room(1).spawnPoint->Position(), 1e-3f));
}

TEST_F(PrisonLevelControllerTest, AnUnknownSavedRoomGivesWayToTheFirst) {
    Record().roomIndex = 42;
    GoTo(SceneType::Dig);
    // The fallback is written back to the record, so the unknown 42 does not linger in the save.
    EXPECT_EQ(Record().roomIndex, 0);
    EXPECT_TRUE(Level().GetCurrentRoom()->IsPlayerRoom());
    EXPECT_EQ(Room(42).Id(), 0);
}

TEST_F(PrisonLevelControllerTest, HandsOutOnlyFreeSpotsOfTheTypeAskedFor) {
    constexpr auto kWanted = BehaviourAnimationType::Thinking;
    const PlayerBrain& player = *LevelReferences::Instance()->playerBrain;
    auto& spots = Level().interactableObjects;
    // A reference to the controller's own list, so clearing and filling it here changes what the
    // lookups search.
    spots.clear();
    EXPECT_FALSE(Level().GetRandomInteractableObject(player, kWanted));

    // The last two distances are out of order on purpose: the fifth spot, at 4, is nearer than the
    // fourth, at 5, so picking the first free one in the list would fail.
    for (const float distance : {1, 2, 3, 5, 4}) {
        auto& spot = Spawn<PrisonInteractableObject>();
        spot.type = kWanted;
        spot.GetTransform().SetPosition(player.GetTransform().Position() + engine::kRight * distance);
        spots.emplace_back(spot);
    }
    // The three nearest spots are each ruled out for a different reason: wrong type, taken,
    // disabled.
    spots[0]->type = BehaviourAnimationType::Sleep;
    spots[1]->SetTaken(player.GetObject());
    spots[2]->isDisabled = true;

    EXPECT_EQ(Level().GetClosestInteractableObject(player, kWanted), spots[4]);
    // The pick is random, so it is repeated to give a wrong spot a fair chance to turn up.
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(Level().GetRandomInteractableObject(player, kWanted), testing::AnyOf(spots[3], spots[4]));
    }
}

TEST_F(PrisonLevelControllerTest, TheDigButtonClicksInEveryFrameUntilStaminaRunsOut) {
    Level().miningCanvasController->SetCanvasState(true, 0);
    RunFor(0.5f);
    ClickerButton& dig = *engine::FindComponent<ClickerButton>();
    int clicks = 0;
    dig.AddOnClickAction(&dig, [&clicks] { ++clicks; });
    // Switching the button off and on must neither lose its click handling nor double it, which
    // would show as 0 or 10 clicks over the five frames below.
    dig.SetEnabled(false);
    dig.SetEnabled(true);

    Press(engine::ui::ScreenPointOf(dig.GetObject()));
    // Drops whatever the press itself counted, so that the five frames stand alone.
    clicks = 0;
    Step(5);
    EXPECT_EQ(clicks, 5);

    MineController::OnStaminaDepleted.Raise();
    // Neither five more held frames nor the release may add a click while stamina is out.
    Step(5);
    Release();
    RunFor(0.3f);
    EXPECT_EQ(clicks, 5);
    EXPECT_THAT(dig.GetTransform().LocalScale(), support::IsAt(1, 1, 1));

    MineController::OnStaminaReCharged.Raise();
    Tap(dig);
    EXPECT_EQ(clicks, 7) << "one for the frame, one for the release";
}

// The button is where a thumb comes to rest: a press that slides off its start walks the player instead of digging.
TEST_F(PrisonLevelControllerTest, APressOnTheDigButtonThatSlidesStopsDiggingAndSteers) {
    Level().miningCanvasController->SetCanvasState(true, 0);
    RunFor(0.5f);
    ClickerButton& dig = *engine::FindComponent<ClickerButton>();
    int clicks = 0;
    dig.AddOnClickAction(&dig, [&clicks] { ++clicks; });
    const engine::Joystick& stick = *engine::Joystick::Find("Movement");

    const engine::Vector2 at = engine::ui::ScreenPointOf(dig.GetObject());
    Press(at);
    MoveTo(at + engine::Vector2(8, -6));
    clicks = 0;
    Step(3);
    EXPECT_EQ(clicks, 3) << "a thumb that wobbles still digs";
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_TRUE(dig.button->IsPressed());

    // Slid far enough to steer, though still over the button: the button no longer looks held down.
    const float scale = engine::Canvas::Of(dig.GetTransform())->ScaleFactor();
    // The slide is given in canvas units and scaled to the screen, so it covers the same part of
    // the button at any resolution.
    const engine::Vector2 steering = at + engine::Vector2(0, 50 * scale);
    ASSERT_TRUE(engine::ui::HandlerAt(steering) == &dig.GetObject()) << "still over the button";
    MoveTo(steering);
    clicks = 0;
    Step(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(stick.Vertical(), 0.4f);
    EXPECT_FALSE(dig.button->IsPressed()) << "the press steers now";

    // As a direction this is about (-0.83, 0.55), which meets both bounds below.
    MoveTo(at + engine::Vector2(-90, 60));
    clicks = 0;
    Step(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(stick.Horizontal(), -0.7f);
    EXPECT_GT(stick.Vertical(), 0.4f);
    // Measured from the previous point, this move would be (90, 30) and mostly sideways; measured
    // from the press it is straight up.
    MoveTo(at + engine::Vector2(0, 90));
    EXPECT_GT(stick.Vertical(), 0.95f) << "from where the press began";

    // Let go back over the button, the steering press is no tap on it.
    MoveTo(at + engine::Vector2(4, 0));
    RunFor(0.3f);
    clicks = 0;
    Release();
    RunFor(0.1f);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(dig.GetTransform().LocalScale(), support::IsAt(1, 1, 1));
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(stick.Axes(), engine::Vector2(0));
    EXPECT_FALSE(dig.button->IsPressed());
    Press(at);
    EXPECT_TRUE(dig.button->IsPressed());
    clicks = 0;
    Step(2);
    Release();
    // At least 2, because the release can add a click to those of the two frames.
    EXPECT_GE(clicks, 2) << "the next press digs again";
}

}  // namespace
}  // namespace game
