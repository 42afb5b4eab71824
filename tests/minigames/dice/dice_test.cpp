/*
 * Checks the dice game that a player can choose instead of fighting or bribing an inmate, from its
 * bare rules to the look of the result. The rule tests call static functions for the chances, the
 * win and the faces, with no scene. The others boot the game at night, walk the player to a cell
 * and go through popup, dice panel, table and retry offer as taps would. Outcomes are forced by
 * pinning the shared random source, which stays pinned across tests until an empty source is set,
 * so each test that pins it also releases it.
 */
#include <set>

#include "content/art/props/dice_props.h"
#include "engine/data/asset_file.h"
#include "engine/data/json.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/window/window.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "idle/characters/character_brain_base.h"
#include "idle/economy/idle_inventory.h"
#include "minigames/dice/dice_roll_panel.h"
#include "minigames/dice/dice_roller.h"
#include "minigames/dice/room_dice_data.h"
#include "minigames/dice/room_dice_roller.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/panels/fighter_popup.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/fights/fight_group.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "shop/products/currency_pair_data.h"
#include "shop/rewards/reward_refs.h"
#include "support/boot_test.h"
#include "support/hud_cover.h"

namespace game {
namespace {

using testing::ElementsAreArray;

/// Every draw of the shared random source gives this share of its range.
void DrawAt(double share) {
    // One share settles the win and both faces together, as each draw maps it onto its own range.
    // For example 0.6 gives 60 of 1 to 99, then 5 of 3 to 6, then 3 of 1 to 4.
    engine::Random::SetSource([share] { return share; });
}

TEST(DiceRulesTest, ACellsChancesAreCutFromTheFirstRepeatOfTheLastOrPaddedWith35) {
    const struct {
        std::vector<int> list;
        int rollCount;
        // A list that is too long loses the first entry equal to its last one, until it fits. {35,
        // 50, 35} for two rolls drops the leading 35 and leaves {50, 35}, whereas {20, 40, 60, 80}
        // has no repeat and drops the 80 itself. A short list is filled up at the end.
        std::vector<int> chances;
    } cases[] = {
        {{20, 40, 60, 80}, 3, {20, 40, 60}},
        {{35, 50, 35}, 2, {50, 35}},
        {{}, 3, {35, 35, 35}},
        {{60}, 3, {60, 35, 35}},
        {{10, 20}, 0, {}},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(DiceRollPanel::FitChances(each.list, each.rollCount), ElementsAreArray(each.chances))
            << testing::PrintToString(each.list) << " for " << each.rollCount;
    }
}

TEST(DiceRulesTest, ABoughtRetryEndsOnACertainWinOnlyWhenItsListFitsTheRolls) {
    RoomDiceData data;
    data.rewardedRatioList = {10, 20, 30};
    data.rollCount = 3;
    // The list has as many entries as there are rolls, so it is used, with its last chance raised
    // from 30 to 100.
    EXPECT_THAT(DiceRollPanel::FitChances(DiceRollPanel::RetryChances(data), 3), ElementsAreArray({10, 20, 100}));
    data.rollCount = 4;
    // Three entries do not match four rolls, so the list is set aside for the fallback {35, 50,
    // 100}, which is then padded. The certain win is now the third roll, not the last.
    EXPECT_THAT(DiceRollPanel::FitChances(DiceRollPanel::RetryChances(data), 4), ElementsAreArray({35, 50, 100, 35}));
    // Two rolls cut the certain win away.
    data.rollCount = 2;
    EXPECT_THAT(DiceRollPanel::FitChances(DiceRollPanel::RetryChances(data), 2), ElementsAreArray({35, 50}));
}

TEST(DiceRulesTest, AChanceWinsOnAllButOneOfItsDrawsFrom1To99) {
    const auto wins = [](int chance) {
        int count = 0;
        for (int draw = 0; draw < 99; ++draw) {
            // Aims at the middle of each of 99 equal parts of the range, so that every number from
            // 1 to 99 comes up exactly once and rounding at the borders cannot shift one.
            DrawAt((draw + 0.5) / 99);
            count += RoomDiceRoller::DecideWin(chance) ? 1 : 0;
        }
        return count;
    };
    const struct {
        // A roll wins when its draw is below the chance: 35 wins on 1 to 34. So 1 never wins, 100
        // is the lowest chance that always does, and values outside the range behave like its
        // ends.
        int chance, wins;
    } cases[] = {{1, 0}, {2, 1}, {35, 34}, {99, 98}, {100, 99}, {150, 99}, {0, 0}, {-5, 0}};
    for (const auto& each : cases) EXPECT_EQ(wins(each.chance), each.wins) << "chance " << each.chance;
    engine::Random::SetSource({});
}

TEST(DiceRulesTest, TheLosersFaceIsAlwaysBelowTheWinnersOfThreeToSix) {
    // A fixed seed makes the 400 draws the same on each run. The rarest face is a loser's 5, which
    // needs a winner's 6: about one draw in twenty, so there is ample room for it to turn up.
    engine::Random::Seed(7);
    std::set<int> winners, losers;
    for (int i = 0; i < 400; ++i) {
        const auto [winner, loser] = RoomDiceRoller::DrawFaces();
        EXPECT_GE(loser, 1);
        EXPECT_LT(loser, winner);
        winners.insert(winner);
        losers.insert(loser);
    }
    // A set is sorted and free of duplicates, so comparing in order shows exactly which faces
    // occurred.
    EXPECT_THAT(winners, ElementsAreArray({3, 4, 5, 6}));
    EXPECT_THAT(losers, ElementsAreArray({1, 2, 3, 4, 5}));
}

/// The first prison at night, with dice at every cell, and the player facing the second cell's inmate.
class DiceGameTest : public support::BootTest {
protected:
    // Leaves the game with the popup open and its choices ready to be tapped. The remote values
    // and the record are set in a callback that has to be in place before Boot; the arguments and
    // the caption are copied into it.
    void Start(int rollCount, std::vector<int> retry) {
        tuneRemote = [=, text = buttonText](PrisonRemoteConfig& remote) {
            remote.roomDataCollection.dataList.assign(6, {.power = 70, .diceRatioList = {0, 0, 0}});
            RoomDiceData& dice = remote.roomDiceData;
            dice.enabled = true;
            dice.rollCount = rollCount;
            dice.rewardedRatioList = retry;
            dice.titleText = "Out of luck?";
            // VALUE is replaced by the roll count when the offer is shown.
            dice.descriptionText = "VALUE more rolls";
            if (!text.empty()) dice.buttonText = text;
            // Puts the record past the intro and the onboarding and into the night, when the
            // inmates can be met at their cells.
            Record().SetIsIntroCutSceneDone(true);
            Record().data.isDigOnBoardingDone = Record().data.isOnboardingDone = true;
            Record().SetIsNight(true);
            Record().SetNightTime(100);
        };
        Boot();
        RunFor(1);
        // The player is set down inside the cell's area first and at its exit point afterwards,
        // with time in between for the game to notice each move.
        Player().WarpAgent(*Room(1).miningPoint);
        RunFor(1.5f);
        Player().WarpAgent(*Room(1).exitClickPoint);
        // The popup can be showing before its choices are, so both are awaited.
        ASSERT_TRUE(RunUntil([] { return Popup().IsShowing() && Popup().actionGroup->GetObject().ActiveSelf(); }, 15));
        RunFor(0.5f);
    }

    /// The dice button's caption; the remote's own when empty.
    std::string buttonText;

    /// Rolls, and waits until the roll has been acted out.
    void Roll() {
        // A failed ASSERT returns from this helper only. Callers wrap it in
        // ASSERT_NO_FATAL_FAILURE so that the test stops too.
        ASSERT_TRUE(RunUntil([] { return Dice().panel->IsShowing(); }, 5));
        RunFor(0.5f);
        Tap(*Dice().diceRollButton->button);
        ASSERT_TRUE(RunUntil([] { return !Table().IsRolling(); }, 8));
        RunFor(0.5f);
    }

    // These accessors look their object up on each call and dereference it unchecked, so they are
    // for use after Start has booted the scene.
    static int Diamonds() { return IdleInventory::GetCurrencyAmountBy(IdleInventory::GetCurrencyById("diamond")); }
    static PersistManager& Record() { return *PersistManager::Instance(); }
    static PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }
    static FighterPopup& Popup() { return *engine::FindComponent<FighterPopup>(); }
    static DiceRollPanel& Dice() { return *Popup().diceRollPanel; }
    static DiceRollRewardPanel& Offer() { return *Dice().diceRollRewardPanel; }
    static RoomDiceRoller& Table() { return *engine::FindComponent<RoomDiceRoller>(); }
    static PrisonRoom& Room(int id) {
        return *engine::SceneObject::Find("Cell" + std::to_string(id))->GetComponent<PrisonRoom>();
    }
};

TEST_F(DiceGameTest, EachDieLandsOnItsOwnHalfWithTheDecidedFaceUpWithinTheThrow) {
    Start(3, {0, 0, 100});
    const DiceRoller& mine = *Table().playerDiceRoller;
    for (const DiceScoreData& face : mine.dice->diceScorePairs) {
        // Turning the die by a face's stored rotation must bring that face's normal upright. Faces
        // count from 1 and normals from 0.
        const engine::Vector3 up = engine::Euler(face.rotation) * content::props::DieFaceNormals().at(face.value - 1);
        EXPECT_THAT(up, support::IsNear(engine::kUp, 1e-3f)) << "face " << face.value;
    }
    // A value without an entry yields no rotation instead of failing.
    EXPECT_EQ(mine.dice->GetScoreData(9).rotation, engine::kZero);

    const auto faceUp = [](const DiceRoller& die) {
        for (int face = 1; face <= 6; ++face) {
            const engine::Vector3 normal = die.GetTransform().Rotation() * content::props::DieFaceNormals()[face - 1];
            // A dot product above 0.99 allows a tilt of about 8 degrees; a die resting on an edge
            // matches no face and gives 0.
            if (engine::Dot(normal, engine::kUp) > 0.99f) return face;
        }
        return 0;
    };
    Tap(*Dice().activateButton);
    ASSERT_TRUE(RunUntil([] { return Dice().panel->IsShowing(); }, 5));
    RunFor(0.5f);
    // Pinned just before the tap and released after the landing, so the rest of the game keeps its
    // ordinary randomness.
    DrawAt(0.6);
    Tap(*Dice().diceRollButton->button);
    RunFor(2.4f);
    engine::Random::SetSource({});
    const DiceRoller& theirs = *Table().prisonerDiceRoller;
    for (const DiceRoller* die : {&mine, &theirs}) {
        // Both dice hang under the table's shared point, while each is compared with its own list
        // of landing points.
        EXPECT_EQ(die->GetTransform().Parent().Get(), Table().point.Get());
        const bool onAPoint = std::ranges::any_of(die->points, [&](const auto& point) {
            return engine::Distance(point->Position(), die->GetTransform().Position()) < 1e-3f;
        });
        EXPECT_TRUE(onAPoint);
    }
    // A draw of 60 loses at the cell's first chance, and picks 5 for the winner and 3 for the loser.
    EXPECT_EQ(faceUp(theirs), 5);
    EXPECT_EQ(faceUp(mine), 3);
}

// The shipped caption of the dice choice reads at about the size of the fight's and the bribe's beside it: none of
// the three shrinks by more than a tenth to fit its button.
TEST_F(DiceGameTest, TheChoicesCaptionsShowAtOneSize) {
    PrisonRemoteConfig shipped;
    // Takes the caption from the shipped configuration and passes it through the fixture, so the
    // text measured is the one players get.
    engine::FromJsonInto(engine::ReadAssetFile<engine::RawJson>("remote_config.json").text, shipped,
                         engine::JsonForm::SnakeCase);
    buttonText = shipped.roomDiceData.buttonText;
    ASSERT_FALSE(buttonText.empty());
    Start(3, {0, 0, 100});

    const auto caption = [](engine::Button& button) -> engine::Label& {
        return *button.GetTransform().Find("Face/Caption")->GetObject().GetComponent<engine::Label>();
    };
    // Proves that the caption arrived before its size is judged; a shorter default could pass for
    // the wrong reason.
    ASSERT_EQ(caption(*Dice().activateButton).Text(), buttonText);
    for (engine::Button* button : {&*Popup().fightButton, &*Popup().bribeButton, &*Dice().activateButton}) {
        const engine::Label& label = caption(*button);
        // The shown size is what remains after the label has shrunk to fit, compared with the size
        // its style asks for.
        EXPECT_GE(label.ShownSize(), 0.9f * label.style.size) << label.Text();
    }
}

TEST_F(DiceGameTest, ALostRetryWithoutACertainWinStillLosesTheGameWhenItsOfferCloses) {
    // Two rolls cut the certain win off the fallback list, so the retry too can be lost.
    Start(2, {0, 0, 100});
    // Gives a draw of 99, which loses against any chance below 100. Only a certain win could still
    // succeed.
    DrawAt(0.999);
    // Enough for the retry's price of 5 with some left, so a second charge would be noticed at the
    // end.
    IdleInventory::EarnCurrency(CurrencyPair{"diamond", 20});
    const int diamonds = Diamonds();
    const int day = Record().DayCount();

    Tap(*Dice().activateButton);
    ASSERT_NO_FATAL_FAILURE(Roll());
    ASSERT_NO_FATAL_FAILURE(Roll());
    ASSERT_TRUE(RunUntil([] { return Offer().Panel().IsShowing(); }, 2));
    EXPECT_EQ(Offer().refHolder->panelReferenceHolder->popupDescription->Text(), "2 more rolls");
    RunFor(0.5f);
    Tap(*Offer().refHolder->multipleCurrencyButton->button);
    EXPECT_EQ(Diamonds(), diamonds - 5);
    // The retry list of three does not match two rolls, so the fallback {35, 50, 100} is cut to
    // its first two.
    EXPECT_THAT(Dice().Chances(), ElementsAreArray({35, 50}));
    RunFor(1);
    // Waits a second first, because a loss that was merely postponed would move the day on in that
    // time.
    EXPECT_EQ(Record().DayCount(), day) << "the bought retry saves the game";

    // The retry's own two rolls are lost as well, and the offer opens again.
    ASSERT_NO_FATAL_FAILURE(Roll());
    ASSERT_NO_FATAL_FAILURE(Roll());
    ASSERT_TRUE(RunUntil([] { return Offer().Panel().IsShowing(); }, 2));
    RunFor(0.5f);
    // Turning the offer down is what makes the loss final: the night ends and the next day starts.
    Offer().Panel().CloseButtonClick();
    ASSERT_TRUE(RunUntil([] { return !Record().IsNight(); }, 15));
    RunFor(3);
    EXPECT_EQ(Record().DayCount(), day + 1);
    EXPECT_EQ(Record().PrisonLevelData().roomIndex, 0);
    // Still one payment: closing the second offer costs nothing.
    EXPECT_EQ(Diamonds(), diamonds - 5);
    EXPECT_FALSE(Player().IsMovementDisabled());
    engine::Random::SetSource({});
}

/// The end of each throw at the sizes of phones and tablets.
class DiceResultLookTest : public DiceGameTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    // The window gets its size before Start boots the game, so the screens are laid out for that
    // size from the beginning.
    DiceResultLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {}

    /// The shown text of the label of that name under the result board, and its height in pixels.
    static std::pair<std::string, float> Shown(std::string_view name) {
        // A label that is missing and one that is hidden both read as empty text of height 0. The
        // board itself must exist, which the test asserts before the first call.
        const auto found = support::FindBelow(engine::SceneObject::Find("DiceResult")->GetTransform(), name);
        if (!found || !found->GetObject().ActiveInHierarchy()) return {"", 0};
        const engine::Label& label = *found->GetObject().GetComponent<engine::Label>();
        // The label's size is in canvas units; the canvas scale turns it into pixels of this
        // window.
        return {label.Text(), label.ShownSize() * engine::Canvas::Of(*found)->ScaleFactor()};
    }

    engine::Window window;
};

// The dice are small beside the players, so a board says who won and by which faces, in type as large as the signs'.
TEST_P(DiceResultLookTest, EachThrowEndsOnABoardThatSaysWhoWonAndByWhichFaces) {
    Start(3, {0, 0, 100});
    ASSERT_TRUE(engine::SceneObject::Find("DiceResult"));
    Tap(*Dice().activateButton);
    const engine::Rect screen{engine::Vector2(0), GetParam()};
    struct Throw {
        double draw;
        std::string_view headline, absent, mine, theirs;
    };
    // At the cell's chance, a draw of 60 loses with 3 against 5, and the lowest draw wins with 3 against 1.
    for (const Throw& roll : {Throw{0.6, "Lost", "Won", "3", "5"}, Throw{0, "Won", "Lost", "3", "1"}}) {
        // The second time round, this also waits for the first throw to be acted out and the panel
        // to return.
        ASSERT_TRUE(RunUntil([] { return Dice().panel->IsShowing(); }, 8));
        RunFor(0.5f);
        EXPECT_EQ(Shown("Won").first, "") << "nothing is told before the dice land";
        DrawAt(roll.draw);
        Tap(*Dice().diceRollButton->button);
        // The durations are read from the table, so the check stays half a second past the landing
        // when they are retuned. The roll is not over yet and the board is still up.
        RunFor(Table().taskDuration + Table().taskDuration2 + 0.5f);
        engine::Random::SetSource({});

        // Exactly one of the two headlines may show, so the other has to be hidden.
        EXPECT_EQ(Shown(roll.absent).first, "");
        const auto [headline, pixels] = Shown(roll.headline);
        EXPECT_EQ(headline, roll.headline == "Won" ? "You win!" : "You lose!");
        EXPECT_GE(pixels, 12);
        const engine::Transform& board = engine::SceneObject::Find("DiceResult")->GetTransform();
        for (const auto& [side, expected] : {std::pair("Yours", roll.mine), std::pair("His", roll.theirs)}) {
            const auto face = support::FindBelow(board, side)->Find("Tile/Face");
            ASSERT_TRUE(face && face->GetObject().ActiveInHierarchy()) << side;
            const engine::Label& label = *face->GetObject().GetComponent<engine::Label>();
            EXPECT_EQ(label.Text(), expected) << side;
            EXPECT_GE(label.ShownSize() * engine::Canvas::Of(*face)->ScaleFactor(), 12) << side;
        }
        const engine::Rect shown =
            support::ScreenRectOf(*support::FindBelow(board, "Result")->GetObject().GetComponent<engine::UiRect>());
        // With two opposite corners inside the screen, the whole upright rectangle is.
        EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max)) << "whole on the screen";

        // Over neither player's face.
        const auto camera = engine::Camera::Main();
        int faces = 0;
        for (const engine::Transform* seat : {&*Table().playerPoint, &*Table().prisonerPoint}) {
            for (const auto& character : engine::FindComponents<CharacterBrainBase>()) {
                // Characters are matched to the seats by distance, since others may be elsewhere
                // in the prison.
                if (engine::Distance(character->GetTransform().Position(), seat->Position()) > 0.3f) continue;
                const engine::Vector3 eyes = camera->WorldToScreenPoint(
                    support::FindBelow(*character->characterModelParent, "Eyes")->Position());
                // Asks which interface graphic, if any, lies over the pixel where the eyes appear.
                // The message below reads its name only when the check fails, so an empty result
                // is never dereferenced.
                const engine::Ref<engine::Graphic> cover = support::CoverAt({eyes.x, eyes.y});
                EXPECT_FALSE(cover) << cover->GetObject().Name() << " over a face";
                ++faces;
            }
        }
        // Without this count the loop would pass unnoticed if no character sat at the table.
        EXPECT_EQ(faces, 2) << "the player's and the inmate's";
    }
    ASSERT_TRUE(RunUntil([] { return !Table().IsRolling(); }, 5));
    EXPECT_EQ(Shown("Won").first, "") << "the board goes with the throw";
}

// Each size runs as a test of its own: 9:16, a narrower 3:7, and the wide 3:4 of a tablet.
INSTANTIATE_TEST_SUITE_P(Sizes, DiceResultLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{450, 1050},
                                         engine::Vector2{768, 1024}));

}  // namespace
}  // namespace game
