/*
 * Drives the shipped fight canvas by static events and taps, then checks which groups, buttons and
 * locks show, what money is left and who still listens. A test opens the popup first, then offers
 * a bribe by its index. An option that is not enough starts a refusal, which lasts until its end
 * event is raised, so FinishRefusal has to follow such an offer.
 */
#include "content/screens/fight_screen.h"
#include "foundation/contracts/damage.h"
#include "presentation/widgets/lockable_image.h"
#include "prison/fights/fight_group.h"
#include "prison/fights/fight_manager.h"
#include "prison/player/bribe_currency_button.h"
#include "support/hud_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// isEnough decides whether the bribe is taken or refused. It is separate from what the player can
// pay: 10 is refused even with 1000 in hand.
BribeOption Money(int amount, bool isEnough) { return {isEnough, {"money", amount}}; }

/// The shipped fight screen, for a cell without inmates.
class FighterPopupTest : public support::HudTest {
protected:
    FightCanvas& canvas = Show(content::AddFightScreen);
    // Initialised from canvas, so it must stay declared after it.
    FighterPopup& popup = *canvas.fighterPopup;
    FightGroup& group = Spawn<FightGroup>();

    // With the default list index 0 is refused and 1 and 2 are accepted. The half second lets the
    // popup finish opening before a test taps it.
    void Open(std::vector<BribeOption> bribes = {Money(10, false), Money(20, true), Money(500, true)}) {
        FightManager::OnShowFightPopup.Raise({.bribes = std::move(bribes)}, group);
        RunFor(0.5f);
    }

    // The bribe list stays open after a refusal, so it is opened only when hidden.
    void Offer(int index) {
        if (!Shows(popup.moneyGroup)) Tap(*popup.bribeButton);
        Step();
        Tap(*popup.bribeButtons.at(index));
    }

    void FinishRefusal() {
        RunFor(0.5f);
        EXPECT_FALSE(popup.IsPanelActive());
        FighterPopup::OnBribeNotEnoughAnimationEnd.Raise();
        RunFor(0.5f);
    }

    static bool Shows(engine::Ref<engine::Component> part) { return part->GetObject().ActiveInHierarchy(); }
};

TEST_F(FighterPopupTest, SwitchesBetweenActionsAndBribesAndOnlyTheWayBackIsSilent) {
    EXPECT_FALSE(popup.IsPanelActive());
    Open();
    EXPECT_TRUE(canvas.canvasStateInvoker->LastState());
    EXPECT_FALSE(popup.diceActivity.LastActivity());
    TakeSounds();

    Tap(*popup.bribeButton);
    EXPECT_TRUE(Shows(popup.moneyGroup));
    EXPECT_FALSE(Shows(popup.actionGroup));
    EXPECT_THAT(TakeSounds(), ElementsAre("button"));

    Tap(*popup.bribeExit);
    EXPECT_TRUE(Shows(popup.actionGroup));
    EXPECT_THAT(TakeSounds(), IsEmpty());

    FightManager::OnHideFightPopup.Raise();
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_FALSE(canvas.canvasStateInvoker->LastState());
    EXPECT_FALSE(canvas.canvasGroup->BlocksTouches());
}

TEST_F(FighterPopupTest, ARefusedBribeCostsNothingAndATakenOneIsPaidOnce) {
    Earn(1000);
    const int before = Total();
    Open();
    Offer(0);
    EXPECT_EQ(Total(), before);
    FinishRefusal();
    EXPECT_TRUE(Shows(popup.moneyGroup));
    EXPECT_TRUE(popup.bribeButtons[0]->IsDisabled());

    // Read while the popup still shows. The tap there right after the paid bribe must not buy the
    // 500 one as well: only 20 may go.
    const engine::Vector2 another = popup.bribeButtons[2]->GetTransform().Position();
    Offer(1);
    TapAt(another);
    EXPECT_EQ(Total(), before - 20);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_TRUE(canvas.canvasStateInvoker->LastState());
}

TEST_F(FighterPopupTest, BribingLocksWhenNoButtonCanBePaidUntilMoneyComesIn) {
    // Brings the total to exactly 15, whatever it was. Once 10 is refused, 20 and 500 are out of
    // reach; the later gain of 5 just reaches 20.
    Earn(15 - Total());
    // The fourth is affordable, but has no button.
    Open({Money(10, false), Money(20, true), Money(500, true), Money(1, true)});
    Offer(0);
    FinishRefusal();
    EXPECT_TRUE(Shows(popup.actionGroup));
    EXPECT_FALSE(popup.bribeButton->Interactable());
    EXPECT_TRUE(popup.lockableImages[0]->IsLocked());

    Tap(*popup.infoButton);
    RunFor(3);
    EXPECT_FLOAT_EQ(popup.infoPopup->LocalScale().x, 1);
    RunFor(1);
    EXPECT_FLOAT_EQ(popup.infoPopup->LocalScale().x, 0);

    Earn(5);
    EXPECT_TRUE(popup.bribeButton->Interactable());
    EXPECT_FALSE(Shows(popup.infoButton));
    EXPECT_FALSE(popup.lockableImages[0]->IsLocked());
}

TEST_F(FighterPopupTest, ListensOnceHoweverManyCellsItHasShown) {
    // Others may listen to this event too, so only the difference counts.
    const int killListeners = IDamageDealer::OnSomeoneKilled.ListenerCount();
    Open();
    Open();
    EXPECT_EQ(IDamageDealer::OnSomeoneKilled.ListenerCount(), killListeners + 1);
    EXPECT_EQ(popup.bribeExit->onClick.ListenerCount(), 1);
    EXPECT_EQ(popup.fightButton->onClick.ListenerCount(), 1);

    FightManager::OnFightStateChanged.Raise(true);
    EXPECT_TRUE(Shows(popup.hitButton));
    IDamageDealer::OnSomeoneKilled.Raise();
    EXPECT_FALSE(Shows(popup.hitButton));

    // The event is static and outlives the canvas, so a subscription left behind would call into a
    // destroyed popup.
    engine::Destroy(canvas.GetObject());
    Step();
    EXPECT_THAT(FightManager::OnFightStateChanged.Subscribers(), IsEmpty());
}

}  // namespace
}  // namespace game
