/*
 * Runs camera shows, guiding arrows, tutorials and the tap mask on a loaded stage and checks what
 * a player would notice. A test starts a show or tutorial, advances simulated time, and then reads
 * back the name of the filmed object, the held game states or the texts that callbacks wrote to
 * notes. The stage has to be loaded first, since the camera controller comes from its items. The
 * mask tests add a scene with two buttons on top of that stage and check which button takes a tap.
 */
#include "content/art/ui_kit.h"
#include "engine/render/renderer.h"
#include "engine/storage/save_store.h"
#include "engine/ui/joystick.h"
#include "firstplay/mask/mask_ui_onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/onboarding/onboarding_base_handler.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/tutorials/game_state_tutorial_handler.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "foundation/managers/input_manager.h"
#include "foundation/saving/persist_manager.h"
#include "support/game_test.h"
#include "support/show_stage.h"
#include "support/ui_test.h"

namespace game {
namespace {

namespace flags = content::flags;
namespace kit = content::kit;
using support::IsAt;
using testing::ElementsAre;

class OnboardingTest : public support::GameTest, public support::UiTest {
protected:
    static bool Holds(const char* flag) { return GameStateManager::Instance()->IsStateActive(flags::Held(flag)); }
    static engine::Transform& Place(const char* name, engine::Vector3 position = {}) {
        return engine::Scenes::Active().Add(name, position).GetTransform();
    }
    static std::string Filmed() {
        const auto camera = engine::FindComponent<engine::CameraBrain>()->LiveCamera();
        return camera->follow ? camera->follow->GetObject().Name() : "";
    }
    // The text is captured by value, so the callback may outlive the caller's string, but it also
    // holds the fixture and must not run after that is gone.
    std::function<void()> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // Must stay declared before shows: members are initialised in this order, and shows is taken
    // from the items of the loaded stage.
    Onboarding& onboarding = support::LoadShowStage();
    OnboardingCamController& shows = *onboarding.items->camController;
    std::vector<std::string> notes;
};

TEST_F(OnboardingTest, ShowsQueueAndOneStartedByACompletionWaitsItsTurnWithItsLock) {
    // Runs as the completion of the first show. No show counts as running at that moment although
    // "second" is queued, and the new one goes behind it instead of cutting in.
    const auto startThird = [&] {
        EXPECT_FALSE(onboarding.IsCameraShowing());
        shows.StartOnboarding(Place("Third"), 1, {}, Note("third done"), true, "third");
    };
    shows.StartOnboarding({Place("A"), Place("B")}, 1, {Note("at A")}, startThird, true, "first");
    content::AddCameraShow(onboarding, "second", Place("Second"));
    // The repeated id gets no second turn and the unregistered one gets none: four targets fill
    // the time, and nothing is showing after them.
    for (const char* id : {"second", "second", "unknown"}) shows.StartOnboarding(id);

    // Samples fall at 0.5, 2.5, 4.5 and 6.5 s, which keeps them clear of the switches between
    // targets.
    RunFor(0.5f);
    for (const char* target : {"A", "B", "Second", "Third"}) {
        EXPECT_EQ(Filmed(), target);
        EXPECT_TRUE(Holds("camera_show") && Holds("show_input_lock"));
        RunFor(2);
    }
    EXPECT_THAT(notes, ElementsAre("at A", "third done"));
    EXPECT_FALSE(Holds("camera_show") || Holds("show_input_lock") || onboarding.IsCameraShowing());
}

TEST_F(OnboardingTest, AShowWaitsForItsOwnIdAndALevelChangeEndsItSilently) {
    IdleShowGroup group = content::LookAndArrowsTo("gate", Place("A"));
    // A stays on screen until its own show id is resumed; B has no such wait and ends by itself.
    group.showData[0].waitForEvent = true;
    group.showData.push_back({Place("B")});
    group.StartOnboarding();
    group.onShowCompleted->Add(Note("done"));
    RunFor(5);
    shows.ResumeOnBoardingShowing("other");
    Step();
    EXPECT_EQ(Filmed(), "A");
    shows.ResumeOnBoardingShowing("gate");
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("done"));

    // The note is still attached for this second run, so a list that stays at one entry proves
    // that the level change ended the show without calling its completion. The lock must go all
    // the same.
    group.StartOnboarding();
    SceneLoader::OnSceneWillChange.Raise(SceneType::Laundry);
    RunFor(5);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_FALSE(Holds("show_input_lock"));
}

TEST_F(OnboardingTest, ArrowsFollowTheirTargetsAndHideWhenCloseOrUnasked) {
    const OnboardingItems& items = *onboarding.items;
    engine::Transform& target = Place("Target", {6, 0.1f, 0});
    content::ArrowsTo("", target).StartOnboarding();
    EXPECT_THAT(items.showArrow->GetTransform().Position(), IsAt(6, 1.1f, 0));
    Step(2);
    EXPECT_THAT(items.worldArrow->GetTransform().Forward(), IsAt(1, 0, 0));
    EXPECT_TRUE(items.worldArrow->renderer->IsActiveAndEnabled());
    EXPECT_FALSE(items.playerArrow->renderer->IsActiveAndEnabled());

    // At 6 units the world arrow was drawn, at 1 it is hidden; the cut-off lies between the two.
    target.SetPosition({1, 0, 0});
    Step(2);
    EXPECT_FALSE(items.worldArrow->renderer->IsActiveAndEnabled());
    onboarding.SetArrows(target, true, false, 0);
    EXPECT_THAT(items.showArrow->GetTransform().Position(), IsAt(1, 1, 0));
    EXPECT_TRUE(items.showArrow->activityItem->ActiveSelf());
    IdleShowGroup().StartOnboarding();
    EXPECT_FALSE(items.showArrow->activityItem->ActiveSelf() || items.playerArrow->activityItem->ActiveSelf());
}

struct Lesson : OnboardingBaseHandler {
    using OnboardingBaseHandler::LoadData;
    using OnboardingBaseHandler::TriggerNextTutorial;

    bool IsEnabled() override { return isOn; }
    std::string DataKey() const override { return "lesson"; }
    // Reads the store directly to prove that saving comes first. If step 1 started before it was
    // saved, the load would give the default 0 and the check would fail.
    void StartProcess(int step) override { EXPECT_EQ(engine::SaveStore::Load("lesson", "OnboardingData", 0), step); }

    bool isOn = true;
};

TEST_F(OnboardingTest, AStepIsSavedBeforeItStartsAndATutorialThatIsOffReportsDone) {
    Spawn<Lesson>().TriggerNextTutorial();
    Lesson& again = Spawn<Lesson>();
    again.LoadData();
    EXPECT_EQ(again.Index(), 1);
    again.invoker = flags::AddInvoker(again.GetObject(), "dig_tutorial_done");
    again.isOn = false;
    Step();
    EXPECT_TRUE(Holds("dig_tutorial_done"));
}

TEST_F(OnboardingTest, AConditionalShowRunsOnceForEachPlayer) {
    Onboarding::OnShowCompleted.Add(&onboarding, Note("shown"));
    for (int run = 0; run < 2; ++run) {
        // A Ref turns false once its object is destroyed, which a plain reference could not tell;
        // the handler is gone after both runs, shown or not.
        const engine::Ref<GameStateTutorialHandler> handler = Spawn<GameStateTutorialHandler>([](auto& authored) {
            authored.id = "hint";
            authored.delay = 1;
            authored.gameStateListener = flags::AddListener(authored.GetObject(), {});
            authored.idleShowGroup = content::LookAndArrowsTo("hint", Place("Hint"));
        });
        // Long enough for the 1 s delay and the show. The second run finds "hint" already saved,
        // hence one note after two runs.
        RunFor(4);
        EXPECT_FALSE(handler);
    }
    EXPECT_THAT(notes, ElementsAre("shown"));
    EXPECT_THAT(OnBoardingSaveHelper::Data(), ElementsAre("hint"));
}

TEST_F(OnboardingTest, FinishedTutorialsOfTheRecordAndOfPlayRaiseTheirStatesAndAllOfThemStays) {
    PersistManager::Instance()->SetIsDigOnBoardingDone(true);
    // The flags also lock the stick while a show wants it.
    Spawn<InputManager>(
        [](InputManager& input) { input.joystick = input.GetObject().AddComponent<engine::Joystick>(); });
    engine::Scenes::Register("Flags", [](engine::Scene& scene) { content::AddTutorialFlags(scene); });
    engine::Scenes::LoadNow("Flags", engine::LoadMode::Additive);
    Step(2);
    EXPECT_TRUE(Holds("dig_tutorial_done"));
    EXPECT_FALSE(Holds("laundry_tutorial_done") || Holds("food_tutorial_done") || Holds("all_tutorials_done"));

    const auto reach = [](const char* flag, bool held) {
        GameStateManager::Instance()->SetActiveState(flags::Held(flag), held);
    };
    reach("laundry_tutorial_done", true);
    Step();
    EXPECT_FALSE(Holds("all_tutorials_done"));
    reach("food_tutorial_done", true);
    Step();
    EXPECT_TRUE(Holds("all_tutorials_done"));
    // The combined state needs all three to be raised, but is not withdrawn when one of them drops
    // again.
    reach("dig_tutorial_done", false);
    Step();
    EXPECT_TRUE(Holds("all_tutorials_done"));
}

// Adds two buttons in opposite corners and a mask tutorial. The scene callback fills steps and
// mask, so both are ready once LoadNow in the constructor has returned.
class MaskTest : public OnboardingTest {
protected:
    MaskTest() {
        engine::Scenes::Register("Controls", [this](engine::Scene& scene) {
            const auto canvas = kit::ScreenCanvas(scene.Add("Hud"));
            for (const auto& [name, corner] :
                 {std::pair{"Left", kit::align::kBottomLeft}, {"Right", kit::align::kBottomRight}}) {
                const auto button = kit::TextButton(canvas, name, name).At(corner);
                steps.push_back(std::make_shared<MaskUIGroup>());
                steps.back()->pairs = {TransformParentPair(button->GetTransform())};
                steps.back()->button = button;
                steps.back()->autoNext = true;
            }
            mask = content::AddMaskTutorial(scene);
        });
        engine::Scenes::LoadNow("Controls", engine::LoadMode::Additive);
    }

    bool CanTap(int step) const { return engine::ui::TouchPointOf(steps[step]->button->GetObject()).has_value(); }

    MaskUIGroups steps;
    engine::Ref<MaskUIOnboarding> mask;
};

TEST_F(MaskTest, OnlyEachStepsControlCanBeTappedInTurn) {
    mask->StartTutorial(steps, 1, 0, {}, Note("finished"), {}, false);
    for (int step = 0; step < 2; ++step) {
        RunFor(1);
        EXPECT_FALSE(CanTap(1 - step));
        Tap(*steps[step]->button);
    }
    RunFor(1);
    EXPECT_TRUE(CanTap(0) && CanTap(1));
    EXPECT_FALSE(MaskUIOnboarding::IsShowing());
    // The left button must return to its old place among its siblings, not just to its parent;
    // appended at the end, it would have a higher index.
    EXPECT_EQ(steps[0]->button->GetTransform().SiblingIndex(), 0);
    Tap(*steps[1]->button);
    EXPECT_THAT(notes, ElementsAre("finished"));
}

TEST_F(MaskTest, AControlThatIsLiftedTwiceStillGoesHome) {
    // The second start finds the button already lifted. If its parent were recorded anew then, the
    // button would go back to the mask and not to Hud.
    for (int i = 0; i < 2; ++i) {
        mask->StartTutorial({steps[0]}, 1, 0.01f, {}, {}, {}, true);
        RunFor(0.1f);
    }
    Tap(*steps[0]->button);
    EXPECT_EQ(steps[0]->button->GetObject().Path(), "Hud/Left");
    EXPECT_FALSE(MaskUIOnboarding::IsShowing());
}

}  // namespace
}  // namespace game
