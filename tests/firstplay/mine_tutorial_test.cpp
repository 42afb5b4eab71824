/*
 * Plays the quest mine's tutorial, which points at the rocks until the first hit, at the cart once
 * the ore stack is full, and ends when an item leaves the stack. One test lets the player walk and
 * mine for real; the others fill the stack directly, to reach the cart step without a hit. Enter
 * loads the level with the tutorial either open or already done, and the fixture's mine gives
 * access to its parts.
 */
#include "foundation/pooling/object_pools.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"
#include "platform/analytics/design_events.h"
#include "presentation/animation/animation_event_controller.h"
#include "support/quest_mine_level.h"

namespace game {
namespace {

using namespace support::test_mine;

class MineTutorialTest : public QuestMineLevelTest {
protected:
    static std::vector<std::string> TutorialEvents() {
        std::vector<std::string> names;
        // A design event's first argument is its name; only names with a tutorial section are
        // kept, so other events of the level cannot upset the checks.
        for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) {
            if (call[0].find(":tutorial:") != std::string::npos) names.push_back(call[0]);
        }
        return names;
    }
    /// Throws ore onto the player's stack until it is full, as if he had gathered it, and lets it land.
    void FillStack() {
        IdleStack& stack = *mine.player->stacker;
        // The stack itself decides when it is full, so no capacity is written down here.
        while (stack.CurrentStackState() != StackStates::Full) {
            stack.AddOneItem(ObjectPools::CreateObject<ResourceItem>(content::currencies::ItemTemplate(support::kOre)));
        }
        RunFor(0.5f);
    }
    // Fires the animation's hit event directly, so a hit can be reported without standing at a
    // rock.
    static void Swing() { mine.player->characterAnimator->animationEventController->OnResourceHit(); }
};

TEST_F(MineTutorialTest, ArrowsLeadToTheRocksUntilTheFirstHitThenToTheCartOnceTheStackIsFull) {
    Enter(3, false);
    RunFor(0.5f);
    EXPECT_EQ(Arrow(), "LeftRock");
    EXPECT_FALSE(Flag(kTutorialFlag));

    ASSERT_NO_FATAL_FAILURE(WalkTo(InFrontOf(*mine.left)));
    EXPECT_EQ(Arrow(), "LeftRock") << "until the first swing lands";
    // Health below 10 marks the first blow that landed. The arrow goes with that blow, not when
    // the player reaches the rock.
    ASSERT_TRUE(RunUntil([] { return mine.left->CurrentHealth() < 10; }, 3));
    EXPECT_EQ(Arrow(), "");

    ASSERT_TRUE(RunUntil([] { return mine.player->stacker->CurrentStackState() == StackStates::Full; }, 10));
    ASSERT_TRUE(RunUntil([] { return Arrow() == "Cart"; }, 1));
    EXPECT_FALSE(Persist().IsQuestMineOnboardingDone());

    ASSERT_NO_FATAL_FAILURE(WalkTo(mine.cart->storage->GetTransform().Position()));
    ASSERT_TRUE(RunUntil([] { return Persist().IsQuestMineOnboardingDone(); }, 3)) << "the first unloaded item ends it";
    EXPECT_EQ(Arrow(), "");
    EXPECT_TRUE(Flag(kTutorialFlag));
    EXPECT_THAT(TutorialEvents(), testing::ElementsAre("block_a:quest_mine:tutorial:free:complete"));
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(MineTutorialTest, AStackFilledWithoutAHitShowsTheCartAndAnyItemLeavingEndsIt) {
    Enter(3, false);
    RunFor(0.5f);
    FillStack();
    EXPECT_EQ(Arrow(), "Cart");

    const Ref<Currency> ore = mine.player->stacker->ownedCurrencies.at(0);
    // The ore is taken off the stack by code and never reaches the cart, yet the tutorial ends: it
    // listens to the stack losing an item, not to the cart gaining one.
    const Ref<ResourceItem> taken = mine.player->stacker->RemoveOneItem(ore);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(Persist().IsQuestMineOnboardingDone()) << "wherever the item goes";
    EXPECT_EQ(Arrow(), "");
    EXPECT_TRUE(Flag(kTutorialFlag));

    // The tutorial is over without a hit, so a hit now leaves whatever arrows others show alone.
    Onboarding::Instance()->StartIdleOnboarding(mine.tutorial->cartShow);
    ASSERT_EQ(Arrow(), "Cart");
    Swing();
    EXPECT_EQ(Arrow(), "Cart");
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(MineTutorialTest, ADoneTutorialOnlyRaisesItsFlag) {
    Enter(3, true);
    RunFor(0.5f);
    EXPECT_TRUE(Flag(kTutorialFlag));
    EXPECT_EQ(Arrow(), "");
    // A full stack would bring up the cart arrow in an open tutorial; here it must do nothing, and
    // no second completion may be reported.
    FillStack();
    EXPECT_EQ(Arrow(), "");
    EXPECT_THAT(TutorialEvents(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
