/*
 * Follows currency from being earned to being shown: the bars in the menu, a price widget, a
 * pooled floating text and the icons that fly to a bar. Bars are checked by earning directly and
 * letting time run for their animations. Flights start through the floater, which credits the
 * wallet as icons land, so FloaterTest records each change and each claim from its constructor on.
 * Nearly all checks depend on how much time has run, because text, scale and credit settle at
 * different moments.
 */
#include "content/templates/floating.h"
#include "engine/spline/spline_follower.h"
#include "foundation/bars/fill_bar_controller.h"
#include "idle/economy/idle_events.h"
#include "minigames/daily_training/daily_quest_initializer.h"
#include "presentation/currency/currency_bar.h"
#include "presentation/currency/currency_ui_group.h"
#include "presentation/currency/key_currency_button.h"
#include "presentation/currency/money_lose_feedback.h"
#include "support/hud_test.h"

namespace game {
namespace {

namespace currencies = content::currencies;
namespace kit = content::kit;

// The middle of a 540 by 960 screen, where the flights start.
constexpr engine::Vector3 kMiddle{270, 480, 0};

class CurrencyBarTest : public support::HudTest {};

TEST_F(CurrencyBarTest, ShowsItsOwnTotalAndPunchesOnceForQuickChanges) {
    const CurrencyBar& money = *Menu().moneyCurrencyBar;
    const engine::Transform& icon = money.icon->GetTransform();
    Earn(9999);
    EXPECT_EQ(money.text->Text(), "9999");
    // At 0.2 s the icon is near the peak of its punch at 1.2, while the gold icon must not have
    // moved from 1.
    RunFor(0.2f);
    EXPECT_NEAR(icon.LocalScale().x, 1.2f, 0.02f);
    EXPECT_EQ(Menu().goldCurrencyBar->icon->GetTransform().LocalScale().x, 1);

    // Comes while the first punch is still running. Only 0.3 s later the scale must be back at
    // exactly 1, so the two punches may not add up. 9999 is written in full, but 9999 + 2501 =
    // 12500 is shortened to 12.5K.
    Earn(2501);
    RunFor(0.3f);
    EXPECT_EQ(money.text->Text(), "12.5K");
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1);
    EXPECT_EQ(Menu().goldCurrencyBar->text->Text(), "0");
}

TEST_F(CurrencyBarTest, TheHiddenCapsuleBarIsEmptiedByTheTrainingOnly) {
    const auto bar = Menu().powerCapsuleCurrencyBar.As<CapsuleCurrencyBar>();
    EXPECT_EQ(bar->text->Text(), "0/1");
    Earn(3, currencies::kCapsule);
    // The total replaces the 1 that stands in the bar at first, so 3 of 12 gives a fill of 0.25.
    // Starting the dig scene keeps the capsules; starting the quest scene takes them to 0 but
    // leaves the 12.
    DailyQuestInitializer::SetTotalCapsuleAmount(12);
    RunFor(0.3f);
    SceneLoader::OnSceneStart.Raise(SceneType::Dig);
    EXPECT_EQ(bar->text->Text(), "3/12");
    EXPECT_FLOAT_EQ(bar->fillBar->FillAmount(), 0.25f);

    SceneLoader::OnSceneStart.Raise(SceneType::Quest);
    EXPECT_EQ(Total(currencies::kCapsule), 0);
    EXPECT_EQ(bar->text->Text(), "0/12");
    EXPECT_EQ(bar->fillBar->FillAmount(), 0);
}

TEST_F(CurrencyBarTest, TheKeyCounterAppearsInThePrisonWithTheKeysFoundMeanwhile) {
    int clicks = 0;
    KeyCurrencyButton::OnKeyButtonClicked.Add([&] { ++clicks; });
    // The keys are earned while the button can't be found yet, so the counter has to take the 2
    // from the wallet when it appears; a change event alone would have come too early.
    Earn(2, currencies::kKey);
    EXPECT_FALSE(engine::SceneObject::Find("KeyButton"));

    content::flags::AddInvoker(engine::SceneObject::Create("Level"), "level_dig").SetActiveState(true);
    RunFor(0.3f);
    Tap(Named("KeyButton"));
    EXPECT_EQ(Menu().keyCurrencyBar->text->Text(), "2");
    EXPECT_EQ(clicks, 1);
}

TEST_F(CurrencyBarTest, APriceWidgetPaysOnlyWhileItIsAffordable) {
    auto& price = Show([](kit::Node canvas) {
        const auto button = kit::TextButton(canvas, "Price", "");
        auto& group = button.Add<CurrencyUIGroup>();
        group.button = button;
        group.valueText = button.label;
        group.iconImage = kit::Icon(button, "gold");
        group.grayscaleMat = content::shapes::GreyMaterial();
        return &group;
    });
    std::string log;
    // The unknown id ends up charging money: 40 earned less 30 leaves 10.
    price.Init(
        {"unknown", 30}, [&] { log += "paid "; }, [&] { log += "short "; });
    EXPECT_FALSE(price.button->Interactable());
    EXPECT_TRUE(price.button->GetImage()->GetMaterial());

    Earn(40);
    EXPECT_FALSE(price.button->GetImage()->GetMaterial());
    Tap(price);
    // Raises the event past the button's own state, since 10 no longer covers the price of 30. The
    // widget must check the wallet again and call the second callback without taking anything.
    price.button->onClick.Raise();
    EXPECT_EQ(log, "paid short ");
    EXPECT_EQ(Total(), 10);
}

TEST_F(CurrencyBarTest, AFloatingTextRisesAndReturnsToItsPool) {
    auto& text = ObjectPools::CreateObject<MoneyLoseFeedback>(content::HealthText());
    text.Init(25, true);
    EXPECT_EQ(text.amountText->Text(), "-25");
    RunFor(0.5f);
    EXPECT_EQ(text.amountText->Alpha(), 1);
    // 1.1 s in total: the text was still opaque at 0.5 s and is now transparent, switched off and
    // raised by addY.
    RunFor(0.6f);
    EXPECT_FALSE(text.GetObject().ActiveSelf());
    EXPECT_EQ(text.amountText->Alpha(), 0);
    EXPECT_FLOAT_EQ(text.GetTransform().LocalPosition().y, text.addY);

    // Reuses the object after its return. An amount of 0 shows "!" rather than "-0".
    text.Init(0, false);
    EXPECT_EQ(text.amountText->Text(), "!");
}

class FloaterTest : public support::HudTest {
protected:
    FloaterTest() {
        CurrencyFloater::OnCurrencyClaimShowed.Add([this] { ++claims; });
        // Adds one entry per change, so the length of the list counts landings. The value stored
        // is the money total, whichever currency changed.
        IdleEvents::onCurrencyChanged.Add([this] { totals.push_back(Total()); });
    }

    static CurrencyFloater& Floater() { return *Menu().currencyFloater; }
    static auto Icons() { return Floater().GetComponentsInChildren<engine::SplineFollower>(); }

    int claims = 0;
    std::vector<int> totals;
};

TEST_F(FloaterTest, CreditsExactlyTheEarningInAtMostTwentyLandings) {
    const struct {
        int value, landings, claims;
    } cases[] = {{0, 0, 0}, {-5, 0, 1}, {7, 7, 1}, {21, 20, 1}, {250, 20, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.value);
        const int before = Total();
        totals.clear();
        claims = 0;
        Floater().EarnCurrency("no_such_currency", kMiddle, each.value);
        RunFor(0.5f);
        EXPECT_EQ(Total(), before) << "nothing has landed yet";
        RunFor(1.5f);
        EXPECT_EQ(Total() - before, std::max(each.value, 0));
        EXPECT_EQ(std::ssize(totals), each.landings);
        EXPECT_EQ(claims, each.claims);
        EXPECT_THAT(Icons(), testing::IsEmpty());
    }
}

TEST_F(FloaterTest, AnIconFliesFromTheStartToItsOwnBar) {
    Floater().EarnCurrency(currencies::kGold, kMiddle, 1);
    const engine::Transform& icon = Icons().at(0)->GetTransform();
    EXPECT_THAT(icon.Position(), support::IsNear(kMiddle, 1));

    engine::Vector3 landing;
    // Reads the position inside the event, at the moment of the landing, because the icon may be
    // gone once RunFor returns.
    IdleEvents::onCurrencyChanged.Add([&] { landing = icon.Position(); });
    RunFor(1.2f);
    EXPECT_THAT(landing, support::IsNear(Menu().goldCurrencyBar->icon->GetTransform().Position(), 1));
}

TEST_F(FloaterTest, IconsSetOffDuringAPauseButTheClaimWaits) {
    engine::Time::SetScale(0);
    Floater().EarnCurrency(currencies::kMoney, kMiddle, 5);
    // With the time scale at 0 all five icons still come out, one per unit of money, but none
    // completes the claim.
    RunFor(3);
    EXPECT_EQ(Icons().size(), 5u);
    EXPECT_EQ(claims, 0);
}

TEST_F(FloaterTest, QuittingCreditsWhatIsStillInTheAirOnce) {
    Floater().EarnCurrency(currencies::kMoney, kMiddle, 250);
    // Stops at the first landing, so part of the 250 is credited and the rest is still flying when
    // the game quits.
    ASSERT_TRUE(RunUntil([] { return Total() > 0; }));
    Floater().EarnCurrency(currencies::kGold, kMiddle, 40);
    ASSERT_LT(Total(), 250);

    Floater().GetObject().Send(engine::Callbacks::kQuit);
    // Leaves time for any icon that is still flying to land, which would push the totals past 250
    // and 40 if it were credited again. The totals are read after the restart, so they must have
    // outlived it too.
    RunFor(3);
    RestartEconomy();
    EXPECT_EQ(Total(), 250);
    EXPECT_EQ(Total(currencies::kGold), 40);
}

TEST_F(FloaterTest, ACurrencyWithoutIconsIsCreditedAtOnce) {
    Floater().EarnCurrency(currencies::kDynamite, kMiddle, 3);
    EXPECT_EQ(Total(currencies::kDynamite), 3);
    RunFor(1.1f);
    EXPECT_EQ(claims, 1);
}

TEST_F(FloaterTest, AFakeFlightCreditsNothingAndReportsOnce) {
    int done = 0;
    const CurrencyFloaterGroup group = content::FloaterGroup(currencies::kMoney);
    Floater().EarnFakeCurrency(group, kMiddle, {50, 50, 0}, 0, 5, [&] { ++done; });
    // The flight worth 0 and the one worth 100 share a counter. One report and five haptics in all
    // mean that the first did neither.
    Floater().EarnFakeCurrency(group, kMiddle, {50, 50, 0}, 100, 5, [&] { ++done; });
    RunFor(group.totalDuration + 0.45f);
    EXPECT_EQ(done, 0);
    RunFor(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Haptics("LightImpact"), 5);
    EXPECT_EQ(Total(), 0);
}

}  // namespace
}  // namespace game
