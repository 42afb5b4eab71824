/*
 * Tests the progress shown for a prison: the bar, pins and diamond gauges during a dig, and the
 * map between levels. The first fixture raises block events as a tunnel of fixed layout would, and
 * compares the tracker's widgets with the saved record. Because that record outlives the canvas,
 * rebuilding the canvas stands for a new start of the game. The map fixture sets the record
 * directly and raises the button and transition events that open the map.
 */
#include "content/art/ui_kit.h"
#include "content/screens/mining_screen.h"
#include "digging/level/map_selector.h"
#include "digging/level/mining_progress_tracker.h"
#include "digging/level/prison_level.h"
#include "digging/level/prison_level_controller.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/levels/level_references.h"
#include "presentation/buttons/feature_buttons.h"
#include "prison/escape/dig_level_transition_handler.h"
#include "support/economy_test.h"

namespace game {
namespace {

constexpr int kAreas = 2;
constexpr int kStages = 3;
constexpr int kStageBlocks = 4;
// 3 stages of 4 blocks make 12 blocks to an area and 24 to the level, the numbers behind the
// fractions below.
constexpr int kAreaBlocks = kStages * kStageBlocks;

/// Knows the level's stages, and starts nothing.
class StagesOnly : public PrisonLevelController {
    // The empty body keeps the base class's Init from running. The tests need the controller only
    // for its prisonLevel.
    void Init() override {}
};

class MiningProgressTest : public support::EconomyTest {
protected:
    MiningProgressTest() {
        Spawn<StagesOnly>([](StagesOnly& controller) {
            controller.prisonLevel = controller.GetObject().AddComponent<PrisonLevel>();
            for (int i = 0; i < kAreas * kStages; ++i) {
                StageData& stage = controller.prisonLevel->blockStagePairs.emplace_back();
                // Stages run on through the areas: 0 to 2 belong to area 0 and 3 to 5 to area 1.
                stage.areaIndex = i / kStages;
                stage.showProgress = true;
            }
        });
        Restart();
    }

    void Restart() {
        // Takes down the whole canvas, not just the tracker. The saved record and _dug stay, so
        // Dig goes on from the same block afterwards.
        if (tracker) engine::Destroy(tracker->GetTransform().Root().GetObject());
        Build("Canvas", [this](engine::SceneObject& root) {
            tracker = content::AddMiningProgress(content::kit::ScreenCanvas(root), kAreas);
        });
        Step(3);
    }

    /// The next blocks along the tunnel.
    void Dig(int blocks) {
        for (; blocks > 0; --blocks, ++_dug) {
            // The last block of a stage holds its pin. For _dug = 7, 7 % 4 = 3 makes it a pin, in
            // area 7 / 12 = 0 and stage 7 / 4 = 1.
            const bool isPin = _dug % kStageBlocks == kStageBlocks - 1;
            MiningProgressData data(_dug / kAreaBlocks, _dug % kAreaBlocks / kStageBlocks, kStages, isPin, isPin);
            data.progreesPercentage = 1.0f / kAreaBlocks;
            PrisonLevel::onBlockProgress.Raise(data);
            // Gives the widgets time to move, since tests read fill amounts straight after Dig.
            RunFor(0.6f);
        }
    }
    void DigUpIntoTheCell(int area) {
        // Stage index 3 is one past the last stage, which marks these four blocks as the way up
        // from the tunnel. The fourth carries the pin flag.
        for (int i = 0; i < 4; ++i) PrisonLevel::onBlockProgress.Raise({area, kStages, -1, i == 3, 0});
        RunFor(2);
    }

    static PrisonLevelData& Record() { return Persist().PrisonLevelData(); }
    ProgressSegment& Segment(int index) const {
        return *tracker->segmentFolder->GetTransform().Child(index).GetComponent<ProgressSegment>();
    }
    bool IsGaugeShown(int area) const { return tracker->GetDiamondFill(area).GetObject().ActiveSelf(); }

    engine::Ref<MiningProgressTracker> tracker;

private:
    // Blocks dug since the fixture was built. A rollback in the record does not turn it back, so a
    // Dig after a catch would go on from the old place.
    int _dug = 0;
};

TEST_F(MiningProgressTest, APinFillsOverTheSecondHalfOfItsStageAndPaysAtItsEnd) {
    // Two of four blocks are just half the stage, so the pin is still empty. The third is halfway
    // through the second half: (3 - 2) / 2 = 0.5.
    Dig(2);
    EXPECT_NEAR(Segment(0).image->FillAmount(), 0, 1e-4f);
    Dig(1);
    EXPECT_NEAR(Segment(0).image->FillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(Record().lastSegmentPercentage, 0.5f, 1e-4f);
    EXPECT_EQ(Persist().CurrentExperience(), 0);

    Dig(1);
    EXPECT_EQ(Segment(0).tick->FillAmount(), 1);
    // The partial fill starts again at 0 as the stage index moves on, so a finished stage is not
    // counted twice.
    EXPECT_EQ(Record().lastSegmentPercentage, 0);
    EXPECT_EQ(Record().stageIndex, 1);
    // 4 of the level's 24 blocks, over both areas, whereas the bar counts the 12 of one area.
    EXPECT_NEAR(Record().levelClearPercentage, 1 / 6.0f, 1e-4f);
    EXPECT_EQ(Persist().CurrentExperience(), 1);
}

TEST_F(MiningProgressTest, AStartShowsWhatWasSaved) {
    // One full stage and three blocks of the second: the bar is at 7 / 12, the first pin is
    // ticked, the second half full and the third not shown yet.
    Dig(7);
    Restart();
    EXPECT_NEAR(tracker->fillBarController->FillAmount(), 7 / 12.0f, 1e-4f);
    EXPECT_EQ(Segment(0).tick->FillAmount(), 1);
    EXPECT_NEAR(Segment(1).image->FillAmount(), 0.5f, 1e-4f);
    EXPECT_FALSE(Segment(2).GetObject().ActiveSelf());
    // A pin stands at the end of its stage, so the second of three is at 2 / 3 of the width.
    EXPECT_NEAR(Segment(1).GetTransform().LocalPosition().x, tracker->segmentFolder->Width() * 2 / 3, 0.01f);
}

TEST_F(MiningProgressTest, ACatchRollsBackToTheLastPin) {
    Dig(8);
    PrisonLevelController::onCaught.Raise();
    RunFor(2);
    EXPECT_EQ(Segment(1).tick->FillAmount(), 1) << "it stood at a pin";

    // Eleven blocks in all. The restart gives up the three since the pin and falls back to 8 / 12
    // = 2 / 3.
    Dig(3);
    PrisonLevelController::onRestartClicked.Raise();
    RunFor(2);
    EXPECT_FLOAT_EQ(Record().stageClearPercentage, 2 / 3.0f);
    EXPECT_EQ(Record().lastSegmentPercentage, 0);
    EXPECT_FLOAT_EQ(tracker->fillBarController->FillAmount(), 2 / 3.0f);
}

TEST_F(MiningProgressTest, TheAreasLastPinPaysNothingAndItsDiamondMakesWayForTheNext) {
    Dig(kAreaBlocks);
    // Pins at blocks 4 and 8 pay one each, the one at 12 nothing.
    EXPECT_EQ(Persist().CurrentExperience(), 2);
    EXPECT_EQ(Record().areaIndex, 1);
    EXPECT_EQ(Record().stageIndex, 0);
    // The record has moved on to area 1, but the display stays with the first diamond until the
    // cell above is dug into.
    EXPECT_TRUE(IsGaugeShown(0));
    EXPECT_FALSE(IsGaugeShown(1));

    DigUpIntoTheCell(0);
    EXPECT_FALSE(IsGaugeShown(0));
    EXPECT_TRUE(IsGaugeShown(1));
    EXPECT_EQ(tracker->fillBarController->FillAmount(), 0);
    EXPECT_EQ(Segment(0).tick->FillAmount(), 0);
}

TEST_F(MiningProgressTest, ADiamondThatWasDugPastWaitsInThePassedRow) {
    // One block into the second area with the first diamond left behind: the gauge moves on and
    // the row counts 1, also after a restart.
    Dig(kAreaBlocks + 1);
    EXPECT_EQ(tracker->passedDiamondsText->Text(), "1");
    EXPECT_TRUE(IsGaugeShown(1));
    Restart();
    EXPECT_EQ(tracker->passedDiamondsText->Text(), "1");

    DigUpIntoTheCell(0);
    EXPECT_EQ(tracker->passedDiamondsText->Text(), "");
    // The block already dug in the second area still counts after the detour to the cell.
    EXPECT_NEAR(tracker->fillBarController->FillAmount(), 1 / 12.0f, 1e-4f);

    Persist().CollectDiamond(1);
    Restart();
    EXPECT_FALSE(IsGaugeShown(0));
}

class MapSelectorTest : public support::GameTest {
protected:
    MapSelectorTest() {
        Build("Canvas", [this](engine::SceneObject& root) { map = content::AddMap(content::kit::ScreenCanvas(root)); });
        Step();
    }

    engine::Ref<MapSelector> map;
};

TEST_F(MapSelectorTest, ShowsHowFarThePresentPrisonIsDug) {
    Persist().PrisonLevelData().levelClearPercentage = 0.354f;
    MapButton::OnMapButtonClick.Raise();

    const MapSelection& first = *map->mapSelections[0];
    const MapSelection& second = *map->mapSelections[1];
    EXPECT_TRUE(map->IsShowing());
    // Shown with one decimal. The prison not yet reached has an empty fill and no text at all,
    // rather than 0.0%.
    EXPECT_EQ(first.percentageText->Text(), "35.4%");
    EXPECT_EQ(map->pin->Parent(), first.pinPoint);
    EXPECT_EQ(second.fillImage->FillAmount(), 0);
    EXPECT_FALSE(second.percentageText->GetObject().ActiveSelf());
}

TEST_F(MapSelectorTest, AnUnlockShowsTheNextPrisonAndThenLetsTheLevelChange) {
    Settings().customSettings.mapHideDelay = 3;
    int hides = 0;
    MapSelector::OnWillHide.Add(&*map, [&hides] { ++hides; });
    // Unlocked before the transition starts, so the map can move its pin on to the second prison.
    MarkUnlocked(SceneType::Dig2);
    DigLevelTransitionHandler::OnTransitionStart.Raise();
    // The repeated event must not start a second showing: only one hide is counted at the end.
    DigLevelTransitionHandler::OnTransitionStart.Raise();
    EXPECT_THAT(map->item->LocalScale(), support::IsAt(0, 0, 0));

    RunFor(2.9f);
    EXPECT_THAT(map->item->LocalScale(), support::IsAt(1, 1, 1));
    EXPECT_TRUE(map->mapSelections[0]->completeObject->ActiveSelf());
    EXPECT_EQ(map->pin->Parent(), map->mapSelections[1]->pinPoint);
    EXPECT_EQ(hides, 0);

    // 3.1 s in all, just past the delay of 3, after nothing was hidden at 2.9.
    RunFor(0.2f);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(map->IsShowing());
}

TEST_F(MapSelectorTest, TheUnlockSaysWhichPrisonThePlayerBrokeOutOf) {
    Settings().customSettings.mapHideDelay = 3;
    MarkUnlocked(SceneType::Dig2);
    const MapSelection& first = *map->mapSelections[0];
    const MapSelection& second = *map->mapSelections[1];
    // Only the first line is compared. Without a line break, find returns npos and substr yields
    // the whole text.
    const auto breakout = [&] { return map->breakoutText->Text().substr(0, map->breakoutText->Text().find('\n')); };

    DigLevelTransitionHandler::OnTransitionStart.Raise();
    RunFor(1.5f);
    EXPECT_THAT(map->breakout->LocalScale(), support::IsAt(1, 1, 1));
    EXPECT_EQ(breakout(), "You broke out of Tarnwick Jail!");
    EXPECT_FALSE(second.completeObject->ActiveSelf());
    RunFor(2);
    EXPECT_FALSE(map->IsShowing());

    // The last prison's pipe unlocks it again, which empties its dig; the map still shows it escaped.
    Spawn<LevelReferences>([](LevelReferences& level) {
        level.SetEnabled(false);
        level.sceneType = SceneType::Dig2;
    });
    Persist().PrisonLevelData().levelClearPercentage = 0;
    map->GetObject().SetActive(false);
    map->GetObject().SetActive(true);
    DigLevelTransitionHandler::OnTransitionStart.Raise();
    // The dig now stands at 0, and this update arrives while the breakout is showing. It must not
    // undo the completed mark.
    MiningProgressTracker::OnLevelPercentageChanged.Raise();
    RunFor(1.5f);
    EXPECT_EQ(breakout(), "You broke out of The Fortress!");
    EXPECT_TRUE(first.completeObject->ActiveSelf());
    EXPECT_TRUE(second.completeObject->ActiveSelf());
    EXPECT_FALSE(second.percentageText->GetObject().ActiveSelf()) << "not 0.0% of a prison just escaped";
    EXPECT_EQ(map->pin->Parent(), second.pinPoint);
    EXPECT_THAT(map->breakout->LocalScale(), support::IsAt(1, 1, 1));

    // Opened later by hand, it shows the dig as it stands.
    RunFor(2);
    MapButton::OnMapButtonClick.Raise();
    EXPECT_FALSE(map->breakout->GetObject().ActiveSelf());
    EXPECT_TRUE(second.percentageText->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace game
