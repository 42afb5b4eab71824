/*
 * Checks the studio intro: the slide comes first, its halfway event switches the face animator on,
 * and the finish event stops the animator and ends the intro once. The first test boots into the
 * first scene and waits for both moments; the second sends the events by hand to two handlers and
 * checks that the later one alone reacts.
 */
#include "engine/animation/animator.h"
#include "firstplay/intro/logo_handler.h"
#include "support/boot_test.h"

namespace game {
namespace {

class StudioLogoTest : public support::BootTest {
protected:
    StudioLogoTest() { UseBareScenes(); }
};

TEST_F(StudioLogoTest, TheFaceWaitsForTheSlideThenStopsOnItsLastFrameAndTheIntroEnds) {
    GetWorld().Boot(content::kFirstScene);
    RunFor(0.1f);
    LogoHandler& logo = *engine::FindComponent<LogoHandler>();
    int finished = 0;
    logo.onIntroFinish.Add([&] { ++finished; });
    EXPECT_FALSE(logo.logoAnimator->Enabled());

    ASSERT_TRUE(RunUntil([&] { return logo.logoAnimator->Enabled(); }, 3));
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 2));
    EXPECT_FALSE(logo.logoAnimator->Enabled());
    // A further second would expose a finish that is raised twice.
    RunFor(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(StudioLogoTest, EventsReachOnlyTheLatestHandlerAndAPartWithoutAnimatorStillEndsTheIntro) {
    engine::SceneObject& part = engine::SceneObject::Create("Part");
    auto& events = part.AddComponent<LogoAnimationEvents>();
    // The listener slot is static, so one left by an earlier test is cleared here.
    LogoAnimationEvents::events = nullptr;
    events.OnLogoFinished();  // Nobody listens yet: dropped.

    int finished = 0;
    for (const char* name : {"OldLogo", "Logo"}) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        auto& handler = object.AddComponent<LogoHandler>();
        handler.logoAnimator = object.AddComponent<engine::Animator>();
        handler.onIntroFinish.Add([&finished] { ++finished; });
    }
    // Lets both handlers start; the one created last takes the slot.
    RunFor(0.1f);
    const LogoHandler& latest = *engine::SceneObject::Find("Logo")->GetComponent<LogoHandler>();
    const LogoHandler& old = *engine::SceneObject::Find("OldLogo")->GetComponent<LogoHandler>();
    ASSERT_FALSE(latest.logoAnimator->Enabled());

    for (int i = 0; i < 2; ++i) part.SendMessage("OnSlideHalfWay", "");
    EXPECT_TRUE(latest.logoAnimator->Enabled());
    EXPECT_FALSE(old.logoAnimator->Enabled());
    events.OnLogoFinished();
    // Both handlers count into the same number, so 1 means that the old one stayed silent.
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace game
