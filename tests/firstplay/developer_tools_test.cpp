/*
 * Calls the developer shortcuts and panels directly and reads back what they change: the time
 * scale, the saved progress, the loaded scene and the console. The speed tests rely on the
 * GameManager that their fixture spawns, while the claim and clear events need a spawned, enabled
 * Hack to hear them. The scene test boots with bare scenes and records the announced changes. The
 * panel tests build the panel and its sliders on one canvas, then follow a value from slider to
 * panel to console.
 */
#include <cmath>
#include <limits>

#include "content/screens/developer_panel.h"
#include "content/screens/tuning_sliders.h"
#include "engine/core/time.h"
#include "firstplay/devtools/debug_slider.h"
#include "firstplay/devtools/debug_variable_controller.h"
#include "firstplay/devtools/editor_panel.h"
#include "firstplay/devtools/hack.h"
#include "foundation/managers/game_manager.h"
#include "presentation/panels/log_console.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "support/boot_test.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class HackTest : public support::GameTest {
protected:
    HackTest() { Spawn<GameManager>(); }
};

TEST_F(HackTest, GameSpeedChangesStayWithinZeroAndTen) {
    struct Case {
        float from, amount, expected;
    };
    // Each row is a start speed, a change and the result. 1 - 5 = -4 is held to 0 and 1 + 20 = 21
    // to 10, while 9 + 1 lands exactly on the upper limit and must be let through.
    for (const Case& c : {Case{1, -5, 0}, Case{1, 20, 10}, Case{1, 0.5f, 1.5f}, Case{9, 1, 10}, Case{0, -1, 0}}) {
        GameManager::Instance()->SetTimeScale(c.from);
        Hack::ChangeGameSpeed(c.amount);
        EXPECT_FLOAT_EQ(engine::Time::Scale(), c.expected) << c.from << " + " << c.amount;
    }
}

TEST_F(HackTest, TheSpeedToggleGivesDoubleAndNormalSpeedInTurn) {
    Hack::ToggleGameSpeed();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 2);
    Hack::ToggleGameSpeed();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    Hack::IncreaseGameSpeed();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 2);
    Hack::SetDefaultSpeed();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
}

TEST_F(HackTest, ClaimingTwiceListsEachOfTheFirstThreeCellsOnce) {
    Spawn<Hack>();
    PrisonLevelData progress;
    // Room 1 is cleared beforehand, so the claims may only add 0 and 2 behind it. The expected
    // order 1, 0, 2 shows that new rooms are appended and that neither the old entry nor the
    // second claim makes a duplicate.
    progress.clearedRooms = {1};
    Persist().SetPrisonLevelData(progress);

    Hack::OnClaimRoom.Raise();
    Hack::OnClaimRoom.Raise();

    EXPECT_THAT(Persist().PrisonLevelData().clearedRooms, ElementsAre(1, 0, 2));
    EXPECT_EQ(Persist().PrisonLevelData().roomIndex, 2);
    EXPECT_THAT(Persist().SelectedGangMemberId(), ElementsAre(1, 2));
    EXPECT_THAT(Persist().CollectedRoomDiamonds(), ElementsAre(1, 2));

    Hack::OnClearRoom.Raise();
    EXPECT_THAT(Persist().PrisonLevelData().clearedRooms, testing::IsEmpty());
    EXPECT_EQ(Persist().PrisonLevelData().roomIndex, 0);
}

TEST_F(HackTest, ADisabledHackHearsNoClaim) {
    Spawn<Hack>().SetEnabled(false);
    Hack::OnClaimRoom.Raise();
    EXPECT_THAT(Persist().PrisonLevelData().clearedRooms, testing::IsEmpty());
}

TEST_F(HackTest, TheNightTimerIsSetAndSaved) {
    // The clock is disabled in its setup callback, yet SetDayTimer must still reach it through
    // Instance() and write the same 10 to the save.
    Spawn<DayCycleManager>([](DayCycleManager& clock) { clock.SetEnabled(false); });
    Hack::SetDayTimer(10);
    EXPECT_FLOAT_EQ(DayCycleManager::Instance()->CurrentNightCounter(), 10);
    EXPECT_EQ(Persist().NightTime(), 10);
}

class SceneClickTest : public support::BootTest {
protected:
    SceneClickTest() {
        UseBareScenes();
        SceneLoader::OnSceneWillChange.Add([this](SceneType type) { changes.push_back(type); });
    }

    std::vector<SceneType> changes;
};

TEST_F(SceneClickTest, ThePanelsNumbersLoadTheirLevelsAndOthersNothing) {
    Boot();
    struct Case {
        int index;
        std::vector<SceneType> loaded;
    };
    // All cases share one boot, so each click starts from the scene the one before it left. The
    // row for -1 asks for Dig2 right after 3 has loaded it, and a change must still be announced.
    const Case cases[] = {
        {8, {}},
        {-2, {}},
        {3, {SceneType::Dig2}},
        {-1, {SceneType::Dig2}},
        {1, {SceneType::Laundry}},
        {4, {SceneType::Mine}},
        {6, {SceneType::Infirmary}},
        {0, {SceneType::Dig}},
    };
    for (const Case& c : cases) {
        changes.clear();
        Hack::SceneClicked(c.index);
        // Half a second gives a requested load time to announce itself, and an unwanted one for 8
        // or -2 time to show up.
        RunFor(0.5f);
        EXPECT_EQ(changes, c.loaded) << c.index;
    }
}

class EditorPanelTest : public support::WorldTest {
protected:
    EditorPanelTest() {
        Spawn<GameManager>();
        Build("Screen", [this](engine::SceneObject& root) {
            const content::DeveloperPanel made = content::AddDeveloperPanel(content::kit::ScreenCanvas(root));
            panel = made.panel;
            sliders = content::AddTuningSliders(made.tools);
        });
        panel->Display();
        Step();
    }

    LogConsole& Console() const { return *panel->logConsole; }
    // The row is found by its object name, "Slider[" plus the id plus "]", so changing how rows
    // are named breaks this lookup.
    DebugSlider& FontRow() const {
        return *sliders->content->Find(std::string("Slider[") + EditorPanel::kFontSizeId + "]")
                    ->GetComponent<DebugSlider>();
    }

    engine::Ref<EditorPanel> panel;
    engine::Ref<DebugVariableController> sliders;
};

TEST_F(EditorPanelTest, StartsWithASmallConsoleFontAndItsButtonHidden) {
    EXPECT_FLOAT_EQ(Console().FontSize(), 8);
    EXPECT_FALSE(Console().IsPopupButtonVisible());
    EXPECT_EQ(panel->releaseBuildText->Text(), "Is release build: true");
}

TEST_F(EditorPanelTest, TheDebugButtonComesAndGoesInTurn) {
    panel->ToggleDebugButton();
    EXPECT_TRUE(Console().IsPopupButtonVisible());
    panel->ToggleDebugButton();
    EXPECT_FALSE(Console().IsPopupButtonVisible());
}

TEST_F(EditorPanelTest, TheFontSliderSetsTheWholePartOfItsValue) {
    EXPECT_FLOAT_EQ(FontRow().Data().value, 8);
    EXPECT_EQ(FontRow().Data().range, engine::Vector2(4, 14));

    // The row keeps the full 9.7 while the console gets 9: the fraction is cut off, not rounded.
    FontRow().slider->SetValue(9.7f);

    EXPECT_FLOAT_EQ(FontRow().Data().value, 9.7f);
    EXPECT_FLOAT_EQ(Console().FontSize(), 9);
}

TEST_F(EditorPanelTest, AFontSizeThatIsNoNumberIsLeftOutAndAHugeOneHeldToTheIntegers) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value, expected;
    };
    // NaN and the infinities must be ignored, and huge values clamped before the cast, because
    // converting a float outside the int range is undefined in C++. -3.9 becomes -3, which tells
    // truncation toward zero from rounding down.
    const Case cases[] = {
        {std::nanf(""), 6},
        {inf, 6},
        {-inf, 6},
        {1e30f, static_cast<float>(std::numeric_limits<int>::max())},
        {-1e30f, static_cast<float>(std::numeric_limits<int>::min())},
        {-3.9f, -3},
        {12.99f, 12},
    };
    for (const Case& c : cases) {
        // Starting each case from 6 makes an ignored value visible; without it the result of the
        // previous case would remain.
        Console().SetFontSize(6);
        panel->SetValues({{EditorPanel::kFontSizeId, {.id = EditorPanel::kFontSizeId, .value = c.value}}});
        EXPECT_FLOAT_EQ(Console().FontSize(), c.expected) << c.value;
    }
}

TEST_F(EditorPanelTest, ClosingGivesBackTheUsualSpeedAndTheLevelHackShowsItsNote) {
    // Pausing first gives the close something to undo, so the speed of 1 is not just left over
    // from the start.
    GameManager::Instance()->PauseGame();
    panel->ClosePanelAndSetTimeDefault();
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);

    // The notice is a sibling of the panel, not a child, so it can appear even though the panel
    // has just been closed.
    const auto notice = panel->GetTransform().Parent()->Find("HackNotice");
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->GetObject().ActiveSelf());
    EditorPanel::LevelHack();
    EXPECT_TRUE(notice->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace game
