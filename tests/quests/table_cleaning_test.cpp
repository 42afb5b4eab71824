/*
 * Checks how a dirty table gets cleaned by whoever stands in its trigger volume. SetDirty shows
 * the dirt and a bobbing mark; a TableCleaner that enters starts a timed fill, with the bar, the
 * sponge and the bubbles running along. When the fill ends, the table is clean and onCleaned is
 * raised, while leaving early puts it back to dirty and waiting. The fixture builds the table with
 * its changing parts hidden, and the tests move cleaners in and out. Visitors are noticed in a
 * physics step, so time has to run after each move.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "presentation/effects/activity_effect.h"
#include "quests/cleaning/clean_animation_handler.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/cleaning/table_cleaner.h"
#include "support/people_test.h"

namespace game {
namespace {

using engine::SceneObject;

/// A table at the origin whose volume is 2 wide, with a sponge that runs along a short path, a bar and a mark.
class TableCleaningTest : public support::PeopleTest {
protected:
    TableCleaningTest() {
        Build("Table", [this](SceneObject& root) {
            root.SetLayer(content::layers::kZone);
            auto& volume = root.AddComponent<engine::BoxCollider>();
            volume.SetSize({2, 2, 2});
            volume.SetTrigger(true);
            table = root.AddComponent<DirtyTableArea>();
            table->cleanerStateController = root.AddComponent<CleanerStateController>();
            table->dirtMask = root.AddChild("Dirt");
            table->dirtMask->SetActive(false);
            table->cleans = {root.AddChild("Shine")};
            table->startPoint = root.AddChild("Start", {-0.5f, 1, 0}).GetTransform();

            auto& path = root.AddChild("Path").AddComponent<engine::Spline>();
            path.AddPoint({-0.5f, 1, 0});
            path.AddPoint({0.5f, 1, 0});
            SceneObject& sponge = root.AddChild("Sponge");
            table->spongeModel = sponge.GetTransform();
            table->splineController = sponge.AddComponent<engine::SplineFollower>();
            table->splineController->SetPath(path);
            table->splineController->clamping = engine::SplineClamping::PingPong;
            table->splineController->SetEnabled(false);
            sponge.SetActive(false);
            table->cleaningParticle = root.AddChild("Bubbles").AddComponent<engine::ParticleSystem>();

            auto& canvas = root.AddChild("Bar", {0, 2, 0}).AddComponent<engine::Canvas>();
            canvas.SetSpace(engine::CanvasSpace::World);
            // The background is the canvas object itself, so hiding it hides the fill image below
            // it too.
            table->fillBackground = canvas.GetObject();
            table->fillImage = canvas.GetObject().AddChild("Fill").AddComponent<engine::Image>();
            table->fillImage->fill = engine::Fill::Horizontal;
            table->fillImage->SetFillAmount(0);
            canvas.GetObject().SetActive(false);
            // The anchor holds the place above the table, so the mark's local position is zero at
            // rest and equals its lift while it bobs.
            table->exclamationImage = root.AddChild("MarkAnchor", {0, 2.5f, 0}).AddChild("Mark");
            table->exclamationImage->SetActive(false);
        });
        table->onCleaned.Add([this] { ++cleanings; });
        Step();
    }

    // Makes a kinematic visitor that would need the given seconds to clean the table, up to the
    // limit of one. It starts away from the table unless told otherwise, so that a test decides
    // when the cleaning begins.
    TableCleaner& Cleaner(float duration, engine::Vector3 at = kAway) {
        return Place(at, [duration](SceneObject& object) -> TableCleaner& {
            object.SetLayer(content::layers::kNpc);
            object.AddComponent<engine::CapsuleCollider>().SetRadius(0.3f);
            object.AddComponent<engine::Rigidbody>().isKinematic = true;
            auto& cleaner = object.AddComponent<TableCleaner>();
            cleaner.duration = duration;
            return cleaner;
        });
    }

    // This just moves the cleaner to the table's centre; the volume notices it in a later step.
    // Leave takes two steps itself, so the exit has been handled when it returns.
    static void Enter(TableCleaner& cleaner) { Move(cleaner, engine::kZero); }
    void Leave(TableCleaner& cleaner) {
        Move(cleaner, kAway);
        Step(2);
    }

    /// Seconds from now until the table is clean, or a negative value when it is not within the time.
    float SecondsToClean(float atMost = 5) {
        // Each round steps before it looks, so the shortest result is one frame, even for a table
        // that is already clean.
        for (int frame = 1; frame <= static_cast<int>(atMost / kFrame); ++frame) {
            Step();
            if (table->State() == TableDirtState::Cleaned) return static_cast<float>(frame) * kFrame;
        }
        return -1;
    }

    float Fill() const { return table->fillImage->FillAmount(); }
    bool Shows(const engine::Ref<SceneObject>& object) const { return object->ActiveSelf(); }
    bool ShowsMark() const { return Shows(table->exclamationImage); }

    void ExpectDirtyAndWaiting() {
        EXPECT_EQ(table->State(), TableDirtState::Dirty);
        EXPECT_TRUE(Shows(table->dirtMask));
        EXPECT_FALSE(Shows(table->cleans[0]));
        EXPECT_TRUE(ShowsMark());
        EXPECT_FALSE(Shows(table->fillBackground));
        EXPECT_FALSE(table->spongeModel->GetObject().ActiveSelf());
        EXPECT_FALSE(table->splineController->Enabled());
        EXPECT_EQ(Fill(), 0);
    }

    engine::Ref<DirtyTableArea> table;
    int cleanings = 0;
};

TEST_F(TableCleaningTest, TheFastestCleanerInsideSetsThePaceAndNoCleaningTakesOverASecond) {
    // The shortest duration wins and is capped at one second: {2, 0.6, 5} gives 0.6, while a lone
    // 3 gives 1.
    const struct {
        std::vector<float> durations;
        float seconds;
    } cases[] = {{{0.5f}, 0.5f}, {{3}, 1}, {{0.8f, 0.3f}, 0.3f}, {{2, 0.6f, 5}, 0.6f}};
    for (const auto& [durations, seconds] : cases) {
        SCOPED_TRACE(testing::PrintToString(durations));
        std::vector<engine::Ref<TableCleaner>> cleaners;
        for (const float duration : durations) cleaners.emplace_back(Cleaner(duration));
        Step();
        table->SetDirty();
        Step();
        ExpectDirtyAndWaiting();
        cleanings = 0;

        // The cleaners enter without a step between them, so the volume meets them together and
        // the first one listed does not get a head start.
        for (const auto& cleaner : cleaners) Enter(*cleaner);
        // The volume reports its visitors in the next physics step.
        EXPECT_NEAR(SecondsToClean(), seconds, 3 * kFrame);
        EXPECT_EQ(cleanings, 1);
        EXPECT_FALSE(Shows(table->dirtMask) || ShowsMark() || Shows(table->fillBackground));
        EXPECT_TRUE(Shows(table->cleans[0]));
        EXPECT_FALSE(table->spongeModel->GetObject().ActiveSelf());
        EXPECT_EQ(Fill(), 0);
        for (const auto& cleaner : cleaners) engine::Destroy(cleaner->GetObject());
        Step(2);
    }
}

TEST_F(TableCleaningTest, WhileACleanerStaysTheBarFillsTheSpongeRunsAndTheMarkRestsHidden) {
    table->SetDirty();
    // The figures fit an ease-out of 1 - (1 - t)^2. Half-way that is 0.75, and 0.75 of the half
    // unit of lift is 0.375. For the bar below, the frames lost on entering bring 0.75 down to
    // about 0.73.
    RunFor(0.3f);
    // Half-way up its rise, easing out.
    EXPECT_NEAR(table->exclamationImage->GetTransform().LocalPosition().y, 0.375f, 0.03f);
    TableCleaner& cleaner = Cleaner(1);
    Enter(cleaner);
    RunFor(0.5f);
    EXPECT_EQ(table->State(), TableDirtState::GettingCleaned);
    // The bar eases out: about three quarters full half-way through.
    EXPECT_NEAR(Fill(), 0.73f, 0.05f);
    EXPECT_TRUE(Shows(table->fillBackground));
    EXPECT_TRUE(table->cleaningParticle->IsEmitting());
    EXPECT_FALSE(ShowsMark());
    EXPECT_THAT(table->exclamationImage->GetTransform().LocalPosition(), support::IsAt(0, 0, 0));
    EXPECT_THAT(table->exclamationImage->GetTransform().LocalScale(), support::IsAt(1, 1, 1));
    ASSERT_TRUE(table->spongeModel->GetObject().ActiveSelf());
    EXPECT_TRUE(table->splineController->Enabled());
    EXPECT_GT(table->splineController->Progress(), 0);
    EXPECT_EQ(table->splineController->speed, table->speed);

    // With the 0.5 seconds before, this makes 1.1 for a cleaning of 1 second, which leaves room
    // for the frames until the volume reports.
    RunFor(0.6f);
    EXPECT_EQ(table->State(), TableDirtState::Cleaned);
    EXPECT_FALSE(table->cleaningParticle->IsEmitting());
    EXPECT_THAT(table->spongeModel->Position(), support::IsNear(table->startPoint->Position(), 1e-3f));
}

TEST_F(TableCleaningTest, SteppingOutAtNinetyPercentLosesTheProgress) {
    table->SetDirty();
    TableCleaner& cleaner = Cleaner(1);
    Enter(cleaner);
    RunFor(0.9f);
    EXPECT_NEAR(Fill(), 0.98f, 0.02f);

    Leave(cleaner);
    ExpectDirtyAndWaiting();
    // A fill that was still running would need only about 0.1 seconds more, so a full second
    // without a cleaning shows that it was stopped.
    RunFor(1);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(cleanings, 0);

    Enter(cleaner);
    RunFor(0.5f);
    EXPECT_EQ(table->State(), TableDirtState::GettingCleaned);
    // The same value as half-way through a first cleaning, so the second one started from zero.
    EXPECT_NEAR(Fill(), 0.73f, 0.05f);
    EXPECT_NEAR(SecondsToClean(), 0.5f, 3 * kFrame);
    EXPECT_EQ(cleanings, 1);
}

TEST_F(TableCleaningTest, ACleanerSwitchedOffOrDestroyedInsideCountsAsGone) {
    // The volume hears no exit from them.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        table->SetDirty();
        TableCleaner& cleaner = Cleaner(1);
        std::vector<bool> states;
        cleaner.onStateChange.Add([&](bool state) { states.push_back(state); });
        Enter(cleaner);
        RunFor(0.5f);
        ASSERT_EQ(table->State(), TableDirtState::GettingCleaned);
        destroy ? engine::Destroy(cleaner.GetObject()) : cleaner.GetObject().SetActive(false);
        Step(2);
        ExpectDirtyAndWaiting();
        // Switching off raises onStateChange with false, while destroying raises nothing more. The
        // extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(states, (destroy ? std::vector{true} : std::vector{true, false}));
        RunFor(1);
        EXPECT_EQ(cleanings, 0);
    }
}

TEST_F(TableCleaningTest, ACleanerLooksBusyFromEnteringAnyTableUntilLeavingOrTheTableIsClean) {
    const content::CharacterModel model = SpawnModel();
    TableCleaner& cleaner = Cleaner(0.5f);
    auto& handler = cleaner.GetObject().AddComponent<CleanAnimationHandler>();
    handler.characterAnimator = model.animator;
    handler.cleaner = cleaner;
    auto& effect = cleaner.GetObject().AddChild("Sponge").AddComponent<ActivityEffect>();
    effect.objectToggle.enabled = {cleaner.GetObject().AddChild("SpongeInHand")};
    handler.effectsContainer.AddEffect(effect);
    Step();
    // Reads the animator's flag and also checks that the sponge in the hand is shown exactly when
    // the flag is set, so each call tests both.
    const auto busy = [&] {
        const bool flag = model.animator.Animator().GetBool(engine::AnimationId("IsCleaningTable"));
        EXPECT_EQ(effect.objectToggle.enabled[0]->ActiveSelf(), flag);
        return flag;
    };

    // A clean table.
    Enter(cleaner);
    // Looking busy does not depend on dirt: at a clean table no cleaning ends it, so it lasts well
    // past the cleaner's 0.5 seconds, until the cleaner leaves.
    Step(3);
    EXPECT_TRUE(busy());
    RunFor(2);
    EXPECT_TRUE(busy());
    Leave(cleaner);
    EXPECT_FALSE(busy());

    // A dirty one: the cleaning ends it while the cleaner still stands there.
    table->SetDirty();
    Enter(cleaner);
    Step(3);
    EXPECT_TRUE(busy());
    RunFor(0.6f);
    EXPECT_EQ(table->State(), TableDirtState::Cleaned);
    EXPECT_FALSE(busy());
}

TEST_F(TableCleaningTest, CleanAnnouncesEveryTimeAndTryCleanOnlyADirtyTable) {
    table->Clean();
    EXPECT_EQ(cleanings, 1);
    // The table is already clean, so TryClean does nothing and the count stays at 1, although
    // Clean itself counted on a clean table.
    table->TryClean();
    EXPECT_EQ(cleanings, 1);

    table->SetDirty();
    table->TryClean();
    EXPECT_EQ(cleanings, 2);
    EXPECT_EQ(table->State(), TableDirtState::Cleaned);
    EXPECT_FALSE(Shows(table->dirtMask) || ShowsMark());
}

TEST_F(TableCleaningTest, DirtMadeDuringACleaningIsCleanedByTheRunningFill) {
    TableCleaner& cleaner = Cleaner(0.8f);
    table->SetDirty();
    Enter(cleaner);
    RunFor(0.4f);
    ASSERT_EQ(table->State(), TableDirtState::GettingCleaned);
    // The state goes back to Dirty, but the fill keeps running, so the table is clean after the
    // remaining 0.4 of the 0.8 seconds.
    table->SetDirty();
    EXPECT_EQ(table->State(), TableDirtState::Dirty);
    EXPECT_NEAR(SecondsToClean(), 0.4f, 3 * kFrame);
    EXPECT_GE(cleanings, 1);
}

TEST_F(TableCleaningTest, TheMarkBobsHalfAUnitHoweverOftenTheTableIsMadeDirty) {
    float highest = 0;
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            Step();
            highest = std::max(highest, table->exclamationImage->GetTransform().LocalPosition().y);
        }
    };
    table->SetDirty();
    watch(0.4f);
    // At 0.4 seconds the mark is still rising, at about 0.44. A second lift added on top of that
    // would reach 0.94, so a peak of 0.5 shows that the lifts do not add up.
    table->SetDirty();
    watch(1.5f);
    EXPECT_NEAR(highest, DirtyTableArea::kMarkLift, 0.02f);
    EXPECT_TRUE(ShowsMark());
}

}  // namespace
}  // namespace game
