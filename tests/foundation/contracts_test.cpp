/*
 * Drives the damage, stamina, fill bar and fader contracts through small components that implement
 * them. Boxer writes its callbacks into a string, so one comparison checks both which were called
 * and in what order. Timed behaviour is sampled by running the world for a chosen time just before
 * or after an expected change. The expected values therefore depend on the durations and on the
 * sequence of calls in each test.
 */
#include "engine/ui/image.h"
#include "foundation/bars/health_bar.h"
#include "foundation/bars/stamina_bar.h"
#include "foundation/contracts/canvas_fader.h"
#include "foundation/contracts/damage.h"
#include "foundation/contracts/stat_bars.h"
#include "foundation/contracts/toggleable.h"
#include "support/world_test.h"

namespace game {
namespace {

// Plays every role at once, so two of them can fight each other. Health starts at the maximum of
// 10, and all callbacks but OnDamageAboutToKill leave a word in the notes.
struct Boxer : engine::Component, IDamageTaker, IDamageDealer, IToggleable, IPlayerStaminaBar {
    Boxer() {
        SetMaxHealth(10);
        SetCurrentHealth(10);
    }

    void OnTakeDamage(float, engine::Vector3) override { notes += "hurt "; }
    void OnDestroyed() override { notes += "down "; }
    void OnFirstTimeTakeDamage() override { notes += "first "; }
    void OnDealDamage(engine::Vector3) override { notes += "hit "; }
    void OnKill() override { notes += "kill "; }
    void OnDamageAboutToKill() override {}
    void OnToggleState(bool, IToggleable&) override { notes += "toggle "; }

    std::string notes;
};

struct Curtain : engine::Component, ICanvasFader {
    int GetId() const override { return InstanceId(); }
    // Creates the canvas group that the fade works on, so it has to run before the test sets the
    // alpha.
    void InitFader() override { canvasGroup = GetObject().AddComponent<engine::CanvasGroup>(); }
};

class ContractsTest : public support::WorldTest {
protected:
    template <class Bar>
    Bar& SpawnBar() {
        return Spawn<Bar>(
            [](Bar& bar) { bar.fillImage = bar.GetObject().AddChild("Fill").template AddComponent<engine::Image>(); });
    }
};

TEST_F(ContractsTest, ABlowThatTakesTheLastHealthKillsOnce) {
    Boxer& dealer = Spawn<Boxer>();
    Boxer& taker = Spawn<Boxer>();
    int kills = 0;
    IDamageDealer::OnSomeoneKilled.Add(&dealer, [&] { ++kills; });

    EXPECT_FALSE(dealer.DealDamage(0, {}, taker));
    EXPECT_FALSE(dealer.DealDamage(3, {}, taker));
    dealer.StartRoutine(dealer.DealDamageWithDelay(0.1f, 99, {}, taker, false));
    dealer.StartRoutine(dealer.DealDamageWithDelay(0.5f, 7, {}, taker, true));
    RunFor(0.4f);
    // The first delay has run out and the second has not. The taker is still up, although that
    // blow was for 99 and full health is 10.
    EXPECT_TRUE(taker.IsDamageLethal(7) && !taker.IsDestroyed());
    RunFor(0.2f);
    // Both delayed blows are past without a kill, so this blow of 1 is the one that brings the
    // taker down. The next one is refused and adds no note.
    EXPECT_TRUE(dealer.DealDamage(1, {}, taker));
    EXPECT_FALSE(taker.TakeDamage(1, {}));

    // Five blows were dealt but three landed. The first-time callback comes once, right after the
    // first hurt.
    EXPECT_EQ(taker.notes, "hurt first hurt hurt down ");
    EXPECT_EQ(dealer.notes, "hit hit hit kill ");
    EXPECT_EQ(kills, 1);
}

TEST_F(ContractsTest, ThePlayersBarShowsSpentStaminaDuringAFightOnly) {
    auto& bar = SpawnBar<PlayerStaminaBar>();
    bar.activityObject = bar.fillImage->GetObject();
    bar.minMax = 0.05f;
    Boxer& player = Spawn<Boxer>();
    player.SetMaxStamina(10);
    player.SetStaminaSpendAmount(10);
    // Large enough for a single step of recovery to refill all 10 points; the result is capped at
    // the maximum.
    player.SetStaminaRecoverMultiplier(1000);
    player.OnEnableEvent(player, bar);
    EXPECT_FALSE(bar.activityObject->ActiveSelf());

    player.SetState(true);
    // Repeating the current state does nothing, so the notes hold one toggle.
    player.SetState(true);
    player.OnAttack();
    EXPECT_EQ(player.notes, "toggle ");
    EXPECT_TRUE(bar.activityObject->ActiveSelf());
    EXPECT_FALSE(player.HasStamina());
    // The bar shows what is spent: 10 of 10 would be 1, but minMax keeps the fill between 0.05 and
    // 0.95. After recovery, 0 spent shows as 0.05.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.95f);

    Step();
    player.WhileFightingEvent();
    EXPECT_EQ(player.CurrentStamina(), 10);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.05f);
}

TEST_F(ContractsTest, ANewFillCancelsTheLastOnesCallbackAndAdditionsAccumulate) {
    auto& bar = SpawnBar<FillBarController>();
    bar.SetFillAmount(1, 2);
    bar.SetFillAmountWithTween(0, 1, [] { FAIL() << "it was replaced"; }, {});
    bar.AddFillAmountWithTween(0.2f, 1);
    bar.AddFillAmountWithTween(0.2f, 1);
    RunFor(2);
    // The start is 1/2, and the replaced tween towards 0 leaves no trace. The second addition
    // builds on the first one's target, not on the fill shown: 0.5 + 0.2 + 0.2 = 0.9.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.9f);
}

TEST_F(ContractsTest, TheTrailingFillCatchesUpEvenAfterTheBarWasHiddenMidway) {
    auto& bar = SpawnBar<HealthBar>();
    bar.passiveFill = bar.GetObject().AddChild("Trail").AddComponent<engine::Image>();
    bar.SetFillAmountWithTween(8, 10, 0.1f);
    RunFor(0.15f);
    // The main fill's 0.1 seconds are over, yet the trail has not moved. Hiding the bar now
    // interrupts it while it still has to catch up.
    EXPECT_EQ(bar.passiveFill->FillAmount(), 1);

    bar.GetObject().SetActive(false);
    bar.GetObject().SetActive(true);
    bar.SetFillAmountWithTween(3, 10, 0.5f);
    RunFor(2);
    EXPECT_FLOAT_EQ(bar.passiveFill->FillAmount(), 0.3f);
}

TEST_F(ContractsTest, AFadeCountsFromTheEndOfItsDelayAndReplacesTheLast) {
    Curtain& curtain = Spawn<Curtain>();
    curtain.InitFader();
    curtain.canvasGroup->SetAlpha(0);
    curtain.SetActivity(true, 1, 0.5f);
    RunFor(0.4f);
    EXPECT_FALSE(curtain.isShowing);
    RunFor(0.6f);
    // One second in, the delay has used 0.5, so the fade is halfway and alpha is about 0.5.
    EXPECT_TRUE(curtain.isShowing && curtain.inAnimation);

    curtain.SetActivity(false, 1, 0);
    RunFor(0.5f);
    // The new fade starts from the alpha reached, not from 1: half of its second takes 0.5 down to
    // 0.25.
    EXPECT_NEAR(curtain.canvasGroup->Alpha(), 0.25f, 0.01f);
    RunFor(0.5f);
    EXPECT_FALSE(curtain.isShowing || curtain.inAnimation);
}

}  // namespace
}  // namespace game
