/*
 * Builds price buttons, currency layouts and remotely configured buttons on a test canvas, then
 * taps them or earns currency and reads the results. In the CostButtonTest cases that use
 * AddButton, each tap leaves its paid flag in the fixture's click list, and comparing that list
 * with the wallet totals tells a real payment from a mere report. Other cases fill in the widget's
 * fields inside the builder passed to Show, so the values are there before the widget is checked.
 * Remote settings work in the same order: they are set first and the button is built afterwards.
 */
#include "content/screens/buttons.h"
#include "idle/economy/idle_events.h"
#include "idle/upgrades/upgrade_data.h"
#include "presentation/costs/currency_button.h"
#include "presentation/costs/currency_layout_data.h"
#include "presentation/costs/currency_ui_container.h"
#include "presentation/costs/value_text_organizer.h"
#include "presentation/widgets/lockable_image.h"
#include "support/hud_test.h"

namespace game {
namespace {

namespace buttons = content::buttons;
namespace kit = content::kit;
using namespace content::currencies;
using testing::ElementsAre;
using Costs = std::vector<CurrencyCost>;

class CostButtonTest : public support::HudTest {
protected:
    // Logs the flag that onClick carries: true when the costs were covered, false when they were
    // not. The listener is added before the costs, so no click can precede it. With
    // spendCurrencies off the flag still arrives but the wallet stays as it was.
    MultipleCurrencyButton& AddButton(const Costs& costs, const buttons::CostOptions& options = {}) {
        auto& button = Show([&](kit::Node canvas) { return buttons::Cost(canvas, "Buy", options); });
        button.onClick.Add([this](bool paid) { clicks.push_back(paid); });
        button.AddCurrencyLayout(costs);
        return button;
    }

    std::vector<bool> clicks;
};

// Follows one purchase. 120 money covers the 50, but there is no gold, so the first tap must take
// nothing, not even the money. Five gold complete the price, the second tap pays and leaves 70 and
// 0, and the third is refused because the gold is gone.
TEST_F(CostButtonTest, PaysAllCostsOrNone) {
    auto& button = AddButton({{Get(kMoney), 50}, {Get(kGold), 5}});
    Earn(120);
    Tap(button);
    EXPECT_EQ(Total(), 120);
    EXPECT_FALSE(button.activityPack.IsActive());
    // Held by reference, because the same list is read again after the gold is earned and must
    // have emptied by then without another tap.
    const Costs& missing = button.notEnoughCurrencyIndicator->CurrencyCosts();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].currency, &Get(kGold));

    Earn(5, kGold);
    EXPECT_TRUE(button.activityPack.IsActive());
    EXPECT_TRUE(missing.empty());
    Tap(button);
    Tap(button);
    EXPECT_THAT(clicks, ElementsAre(false, true, false));
    EXPECT_EQ(Total(), 70);
    EXPECT_EQ(Total(kGold), 0);
}

TEST_F(CostButtonTest, TheOfferOfMoreIsAWholeFingerWideThoughDrawnSmaller) {
    auto& button = AddButton({{Get(kGold), 5}}, {.openPanel = true});
    const engine::Ref<engine::Button> plus = button.notEnoughCurrencyIndicator->button;
    ASSERT_TRUE(plus->GetObject().ActiveInHierarchy()) << "short of gold";
    // The rectangle measured is the one on the button itself, and its shorter side has to reach
    // the touch size, so a wide but flat button would fail.
    const engine::Vector2 touch = plus->GetComponent<engine::UiRect>()->Size();
    EXPECT_GE(std::min(touch.x, touch.y), kit::kTouchSize);
    Earn(5, kGold);
    EXPECT_FALSE(plus->GetObject().ActiveInHierarchy());
}

TEST_F(CostButtonTest, OnlyReportsWhenTheCallerPaysAndIsFreeWithoutCosts) {
    auto& button = AddButton({{Get(kMoney), 50}}, {.spendCurrencies = false});
    Earn(50);
    Tap(button);
    EXPECT_EQ(Total(), 50);

    // One cost of 9 diamonds replaces the 50 money, and loading nullopt then removes that too. The
    // test earns no diamonds, so the second true in the list comes from the button being free.
    button.AddCurrencyLayout(CurrencyCost{Get(kDiamond), 9});
    button.LoadCurrencies(std::nullopt);
    Tap(button);
    EXPECT_THAT(clicks, ElementsAre(true, true));
    EXPECT_FALSE(button.currencyLayoutHandler->activityObject->ActiveSelf());
}

TEST_F(CostButtonTest, PaysTheCostsItShowedEvenIfPayingChangesThem) {
    Earn(100);
    Earn(100, kGold);
    auto& button = AddButton({{Get(kMoney), 10}, {Get(kGold), 10}});
    // Runs in the middle of a payment: taking a currency raises the change, which swaps the price
    // for 99 gold. The button must finish with the costs it had when tapped, so both totals go
    // from 100 to 90 instead of gold dropping by 99. The listener comes after both earnings, since
    // it needs the finished button.
    IdleEvents::onCurrencyChanged.Add([&] { button.AddCurrencyLayout(CurrencyCost{Get(kGold), 99}); });
    Tap(button);
    EXPECT_EQ(Total(), 90);
    EXPECT_EQ(Total(kGold), 90);
}

TEST_F(CostButtonTest, ContainersAreReusedAndStaySideBySideInTheOrderOfTheCosts) {
    auto& layout = *AddButton({{Get(kMoney), 1}, {Get(kGold), 2}, {Get(kDiamond), 3}}).currencyLayoutHandler;
    // The last round changes the costs while the layout is inactive and shows it afterwards, so
    // the containers must also end up in place when the change came while they were hidden.
    for (const bool whileHidden : {false, false, true}) {
        layout.GetObject().SetActive(!whileHidden);
        // Dynamite gets no container, which leaves two shown for three costs: diamonds first, then
        // money with its 5. That is also why there is no currency at index 2.
        layout.AddCurrencyLayout(Costs{{Get(kDiamond), 4}, {Get(kDynamite), 1}, {Get(kMoney), 5}});
        layout.GetObject().SetActive(true);
        Step();
        const auto& shown = layout.ActiveContainers();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_GT(shown[1]->IconPosition().x, shown[0]->IconPosition().x + 40);
    }
    // Three is what the first set of costs needed. The three later calls must make do with those
    // containers, so a fourth child would mean that one was created anew.
    EXPECT_EQ(layout.parent->GetTransform().ChildCount(), 3);
    EXPECT_EQ(layout.FirstCurrencyId(), kDiamond);
    EXPECT_EQ(layout.GetCurrencyIdAt(2), std::nullopt);
    EXPECT_EQ(layout.GetContainerByCurrency(Get(kMoney))->valueText->Text(), "5");

    // Hiding the first element narrows the layout to the offset for one container, yet the missing
    // costs still number two, so they don't depend on what is in view.
    layout.HideElementAt(0);
    EXPECT_FLOAT_EQ(layout.sizeRect->Width(), layout.currencyLayoutData->GetTotalOffset(1));
    EXPECT_EQ(layout.GetMissingCurrencyCosts().size(), 2u);
    EXPECT_EQ(layout.currencyLayoutData->GetData("unknown").sprite, Get(kMoney).icon);
}

TEST_F(CostButtonTest, NewAmountsGoToTheFirstContainerOfTheirCurrency) {
    const auto shown = AddButton({{Get(kGold), 1}, {Get(kGold), 2}}).currencyLayoutHandler->ActiveContainers();
    // The later 0 for gold must neither overwrite the 7 nor spill into the second gold container,
    // which keeps its 2. The 9 money matches no container here and is dropped.
    CurrencyContainerHandler::SetFields({{Get(kGold), 7}, {Get(kGold), 0}, {Get(kMoney), 9}}, shown);
    EXPECT_EQ(shown[0]->valueText->Text(), "7");
    EXPECT_EQ(shown[1]->valueText->Text(), "2");
}

TEST_F(CostButtonTest, APairReportsWhichWayWasTried) {
    auto& pair = Show([](kit::Node canvas) { return buttons::CostOrAd(canvas, "Skip", "Skip"); });
    std::vector<std::pair<CostButtonType, bool>> reports;
    pair.onProcessComplete.Add([&](CostButtonType type, bool state) { reports.emplace_back(type, state); });
    // The pair was given no costs, so its cost half is free and the tap reports true. The ad half
    // is driven by raising its completion event by hand.
    Tap(Named("SkipCost"));
    pair.rewardAdButton->onAdComplete.Raise(false);
    EXPECT_THAT(reports,
                ElementsAre(std::pair(CostButtonType::Currency, true), std::pair(CostButtonType::Reward, false)));

    pair.HideAll();
    pair.SetButtonActive(CostButtonType::Reward, true);
    // The cast value 2 belongs to neither button of the pair, and the call must throw rather than
    // pass silently.
    EXPECT_THROW(pair.SetButtonActive(CostButtonType(2), true), std::out_of_range);
    EXPECT_FALSE(engine::SceneObject::Find("SkipCost"));
    EXPECT_FALSE(Named("SkipAd").GetComponent<engine::Button>()->Interactable()) << "there is no ad service";
}

TEST_F(CostButtonTest, ASingleCostLocksItsImagesWhenItAppears) {
    const auto open = content::icons::Get("unlock");
    const auto locked = content::icons::Get("lock");
    auto& button = Show([&](kit::Node canvas) {
        const auto look = kit::BlankButton(canvas, "Buy");
        auto& image = kit::Group(look, "Lock").Add<LockableImage>();
        image.SetSprite(open);
        image.lockedImage = locked;
        image.changeSprite = true;
        auto& cost = look.Add<CurrencyButton>();
        cost.button = look;
        cost.lockableImages = {image};
        cost.currencyCost = {Get(kMoney), 10};
        return &cost;
    });
    EXPECT_EQ(button.lockableImages[0]->GetSprite(), locked);
    EXPECT_FALSE(button.button->Interactable());

    Earn(15);
    // The 15 money covers the cost of 10, and switching the button off and on makes it appear
    // again, which is when the image is chosen. The direct OnClick then pays and leaves 5.
    button.SetEnabled(false);
    button.SetEnabled(true);
    EXPECT_EQ(button.lockableImages[0]->GetSprite(), open);
    button.OnClick({});
    EXPECT_EQ(Total(), 5);
}

TEST_F(CostButtonTest, ALabelIsArrangedByTheLastRangeThatItsValueReaches) {
    auto& organizer = Show([](kit::Node canvas) {
        auto& parts = canvas.Add<CurrencyButtonValueTextOrganizer>();
        parts.valueText = kit::Text(canvas, "Value", "");
        parts.description = kit::Text(canvas, "Buy", "Buy");
        parts.icon = kit::Icon(canvas, "money").At(kit::align::kCenter, {0, 7});
        // The thresholds are unsorted, so list order decides and not size. 5 reaches none and
        // falls back to the first entry, with icon x 2. 100 reaches 10 and 100 and takes the
        // later, with x 8. 5000 reaches all three, and the last entry wins again with 8, not the
        // 1000 entry with 5.
        parts.containers = {{{10}, 1, 2, 3}, {{1000}, 4, 5, 6}, {{100}, 7, 8, 9}};
        return &parts;
    });
    for (const auto& [value, iconX] : {std::pair(5, 2), {100, 8}, {5000, 8}}) {
        organizer.SetValueText(value);
        EXPECT_EQ(organizer.icon->AnchoredPosition(), engine::Vector2(iconX, 7)) << value;
    }
}

struct CountingButton : RemoteButton {
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

class RemoteButtonTest : public support::HudTest {
protected:
    /// Empty if the button removed itself.
    engine::Ref<CountingButton> AddButton(const std::string& id) {
        // Declared outside the builder so that it can be checked afterwards. Show receives the
        // canvas object instead of the button, because the button may be gone by the time Show
        // returns.
        engine::Ref<CountingButton> button;
        Show([&](kit::Node canvas) {
            button = buttons::Feature<CountingButton>(canvas, id, id, "map", "Map");
            return &canvas.Object();
        });
        return button;
    }
};

TEST_F(RemoteButtonTest, OnlyAButtonThatIsSwitchedOnStays) {
    SetRemote(R"({"button_data_collection": {"buttons": {
        "on": {"android_enabled": true, "description": "hello"}, "off": {"ios_enabled": true}, "null": null}}})");
    // Three ways of not being switched on: enabled for iOS alone, a null entry, and no entry at
    // all. Each must leave the reference empty.
    for (const char* id : {"off", "null", "unlisted"}) EXPECT_FALSE(AddButton(id)) << id;

    const auto button = AddButton("on");
    Tap(*button->button);
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(button->data.description, "hello");
    EXPECT_THAT(TakeSounds(), ElementsAre("button"));
    EXPECT_NE(button->button->GetImage()->GetSprite(), button->newSpriteHandler.sprite);

    // The flag is set between two builds with the same id, so the sprites of both buttons can be
    // compared with the one for the new design.
    Remote().uiDesignData.newButtonDesignEnabled = true;
    const auto restyled = AddButton("on");
    EXPECT_EQ(restyled->button->GetImage()->GetSprite(), restyled->newSpriteHandler.sprite);
}

TEST_F(RemoteButtonTest, TheNewDesignScalesAndRaisesWhereTheOldOneRemoves) {
    for (const bool isNew : {false, true}) {
        Remote().uiDesignData.newButtonDesignEnabled = isNew;
        auto& layout = Spawn<ButtonNewLayoutHandler>([](ButtonNewLayoutHandler& handler) {
            handler.scaleTransforms = {handler.GetTransform()};
            // The null beside the ribbon must be passed over. With the old design the ribbon is
            // destroyed and scale and height stay at 1 and 0; with the new one it stays, and the
            // object goes to 0.85 and 50.
            handler.destroyObjects = {nullptr, handler.GetObject().AddChild("Ribbon")};
            handler.GetObject().AddComponent<ButtonNewLayoutOffsetAdder>();
        });
        Step(2);
        EXPECT_EQ(layout.GetTransform().ChildCount(), isNew ? 1 : 0);
        EXPECT_FLOAT_EQ(layout.GetTransform().LocalScale().x, isNew ? 0.85f : 1);
        EXPECT_FLOAT_EQ(layout.GetTransform().LocalPosition().y, isNew ? 50 : 0);
    }
}

}  // namespace
}  // namespace game
