#include "content/scenes/dig.h"
#include "content/scenes/prison/floor_plan.h"
#include "engine/ui/button.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "foundation/levels/level_references.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_canvas.h"
#include "support/tutorial_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

const QuestReferences kWash{.id = "laundry", .count = 5};
const QuestReferences kMop{.id = "mop", .count = 80};

/// The first prison as it ships, for a player who has finished its tutorial.
class QuestShowsTest : public support::TutorialTest {
protected:
    QuestShowsTest() {
        BootFor(content::FurnishDig);
        // Else the tutorial's own arrows to the laundry come first.
        Persist().SetIsLaundryOnBoardingDone(true);
    }

    bool WaitForShowEnd() {
        return RunUntil([] { return !IsShowing(); }, 20);
    }
    static void PutPlayerAt(engine::Vector3 position) {
        PlayerBrain& player = *LevelReferences::Instance()->playerBrain;
        player.GetTransform().SetPosition(position);
        player.WarpAgent(position);
    }
    static const std::vector<std::string>& Seen() { return Persist().CompletedOnboardings(); }
};

TEST_F(QuestShowsTest, EachKindIsShownWithArrowsTheFirstTimeAndAgainBareFromTheCard) {
    StartDay({kWash, kMop});
    ASSERT_TRUE(RunUntil(IsShowing, 2));
    EXPECT_EQ(Arrow(), "LaundryShow");
    EXPECT_THAT(Seen(), Contains("quest_1"));
    ASSERT_TRUE(WaitForShowEnd());

    // The same quest on the next visit is not shown again.
    GoTo(SceneType::Dig);
    RunFor(3);
    EXPECT_FALSE(IsShowing());
    EXPECT_EQ(Arrow(), "");

    RunFor(1);
    Tap(*engine::FindComponent<QuestCanvas>()->boardButton);
    RunFor(0.1f);
    EXPECT_TRUE(IsShowing());
    EXPECT_EQ(Arrow(), "") << "a show asked for again comes without arrows";
    ASSERT_TRUE(WaitForShowEnd());

    // The next kind is new, so it comes with its arrows.
    Controller().SkipQuest("free");
    ASSERT_TRUE(RunUntil(IsShowing, 3));
    EXPECT_EQ(Arrow(), "MopZone");
    EXPECT_THAT(Seen(), Contains("quest_3"));
}

TEST_F(QuestShowsTest, WithNoQuestLeftTheWayToTheCellIsShownUntilThePlayerIsInIt) {
    StartDay({kMop});
    ASSERT_TRUE(RunUntil(IsShowing, 3));
    ASSERT_TRUE(WaitForShowEnd());
    EXPECT_THAT(Seen(), Not(Contains("room")));

    // From inside the cell there is no way to it to show.
    PutPlayerAt(content::plan::ZoneCenter(1));
    RunFor(0.5f);
    Controller().SkipQuest("free");
    ASSERT_TRUE(RunUntil(IsShowing, 3));
    EXPECT_EQ(Arrow(), "PlayerRoomPoint");
    EXPECT_THAT(Seen(), Contains("room"));
    ASSERT_TRUE(WaitForShowEnd());

    // Later it is shown without arrows, and walking into the cell takes the old ones away.
    GoTo(SceneType::Dig);
    PutPlayerAt(content::plan::ZoneCenter(1));
    ASSERT_TRUE(RunUntil(IsShowing, 3));
    EXPECT_EQ(Arrow(), "");
    ASSERT_TRUE(WaitForShowEnd());
    Onboarding::Instance()->items->worldArrow->ShowTarget(LevelReferences::Instance()->playerTransform);
    PutPlayerAt(content::plan::CellAt(0).center);
    RunFor(1);
    EXPECT_EQ(Arrow(), "");
}

}  // namespace
}  // namespace game
