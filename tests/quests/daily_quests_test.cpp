/*
 * Plays quest days in a booted game and checks progress, rewards, skips, analytics and the quest
 * card. StartDay hands the controller a list, Serve reports finished customer requests, and the
 * outcome is read from saved data, flags and the texts and positions on screen. The fixture's
 * listeners record each selected quest and each finished list. Much of the display is animated, so
 * tests let time run before reading it, and some stop midway to look at a change in progress.
 */
#include "content/scenes/day_cycle.h"
#include "content/templates/quest_signs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/managers/menu_manager.h"
#include "idle/customers/customer_brain.h"
#include "idle/economy/idle_inventory.h"
#include "platform/analytics/analytics_service.h"
#include "presentation/camera/main_camera_controller.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "quests/core/quest_canvas.h"
#include "quests/core/quest_guides.h"
#include "quests/core/quest_item.h"
#include "quests/core/quest_skip_controller.h"
#include "shop/products/currency_panel.h"
#include "support/quest_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum QuestType;

// The rewards differ, so a sum of experience tells which quests paid. With a count of 5, each
// washed piece moves the progress by 0.2.
const QuestReferences kWash{.id = "laundry", .expReward = 7, .count = 5};
const QuestReferences kIron{.id = "laundry_iron", .expReward = 20, .count = 2};
const QuestReferences kSteal{.id = "steal", .expReward = 9, .count = 3};

void FurnishPrison(content::Level& level) {
    content::AddDayCycle(level);
    level.references.mainCameraController = level.scene.Add("Eye").AddComponent<MainCameraController>();
    // The level gets a camera controller to refer to, but its object stays inactive.
    level.references.mainCameraController->GetObject().SetActive(false);
}

void FurnishLaundry(content::Level& level) {
    // The laundry has the same clock as the prison, so a day can run in either level. The names
    // given to the two quests below are the flags that tests read their progress from.
    FurnishPrison(level);
    content::AddCustomerQuest(level, level.scene.Add("Washing"), WashClothes, "wash_quest");
    content::AddCustomerQuest(level, level.scene.Add("Ironing"), IronClothes, "iron_quest");
}

/// A prison with only its clock, and a laundry with only its quests.
class DailyQuestsTest : public support::QuestTest {
protected:
    DailyQuestsTest() {
        // The remote values are tuned before the boot, so the game starts with them.
        tuneRemote = [](PrisonRemoteConfig& remote) {
            remote.questSkipData.enabled = true;
            // The first entry offers a skip for an ad, the second one for 3 gold. Tests that set
            // the day count to 7 meet the second entry; on the day the fixture starts with, the
            // first one applies.
            remote.questSkipData.collections = {{1, {.rewarded = true, .costs = {}}},
                                                {5, {.costs = {{"", 1}, {"gold", 3}}}}};
        };
        BootFor(FurnishPrison);
        content::RegisterLevel(SceneType::Laundry, FurnishLaundry);
        GameStateManager::Instance()->SetActiveState(content::flags::Held("dig_tutorial_done"), true);
        MenuManager::Instance()->SetGameUICanvasGroup(1, true);
        // Repeats are kept, so a quest that is selected again shows up twice.
        QuestController::onQuestSelected.Add([this](const QuestData& quest) { selected.push_back(quest.questType); });
        QuestController::OnDailyQuestsCompleted.Add([this] { ++daysEnded; });
    }

    // Raises the completion event directly, without a customer. Pieces for a quest that is not
    // current, or beyond its count, can be sent too and must have no effect.
    static void Serve(QuestType type, int pieces) {
        for (int i = 0; i < pieces; ++i) CustomerBrain::onRequestComplete.Raise(type);
    }

    // The search result is dereferenced unchecked, so the scene must hold a card when this is
    // called. The same goes for the object in Named.
    static QuestCanvas& Card() { return *engine::FindComponent<QuestCanvas>(); }
    // The bar shows whether the card holds a quest: it is hidden while the card points the way
    // home.
    static bool HasBar() { return Card().questFillBarController->GetObject().ActiveSelf(); }
    static engine::SceneObject& Named(std::string_view name) { return *engine::SceneObject::Find(name); }

    std::vector<QuestType> selected;
    int daysEnded = 0;
};

TEST_F(DailyQuestsTest, ADayRunsThroughItsListAndNightWaitsForThePrison) {
    // Washing is listed twice but kept once, which gives two quests and puts ironing at index 1.
    StartDay({kWash, kWash, kIron}, SceneType::Laundry);
    EXPECT_EQ(QuestController::GetQuestCount(), 2);
    EXPECT_EQ(QuestController::GetQuestWithType(IronClothes)->second.index, 1);
    EXPECT_TRUE(Controller().QuestShowing());
    EXPECT_EQ(Controller().GetCurrentQuestId(), "laundry");

    // Ironing is not the current quest yet, so these nine pieces are lost. Otherwise it would be
    // finished before its turn.
    Serve(IronClothes, 9);
    Serve(WashClothes, 4);
    EXPECT_FLOAT_EQ(*Flag("wash_quest"), 0.8f);
    EXPECT_FLOAT_EQ(*Flag("current_quest"), 0.8f);
    EXPECT_EQ(Persist().CurrentExperience(), 0);

    // One piece was missing, so two of these three are surplus. The remaining count must stop at
    // 0.
    Serve(WashClothes, 3);
    EXPECT_THAT(selected, ElementsAre(WashClothes, IronClothes));
    EXPECT_EQ(QuestController::GetQuestWithType(WashClothes)->second.count, 0);
    EXPECT_EQ(Persist().CurrentExperience(), 2 * 7) << "from the item, and from its sign";
    EXPECT_FALSE(Flag("wash_quest"));

    Serve(IronClothes, 2);
    RunFor(5);
    EXPECT_EQ(daysEnded, 1);
    // Washing paid twice and ironing, the last quest, once: 14 + 20 = 34.
    EXPECT_EQ(Persist().CurrentExperience(), 2 * 7 + 20);
    EXPECT_EQ(QuestController::GetQuestCount(), 0);
    // The list is finished, but night does not fall while the laundry is open. It comes only after
    // the change of level below.
    EXPECT_FALSE(Controller().QuestShowing() || Flag("current_quest") || Persist().IsNight());

    GoTo(SceneType::Dig);
    EXPECT_TRUE(RunUntil([] { return Persist().IsNight(); }));
    EXPECT_EQ(QuestController::GetQuestCount(), 0);
}

TEST_F(DailyQuestsTest, AnUnfinishedQuestOutlastsTheLevelAndTheDaysList) {
    StartDay({kWash}, SceneType::Laundry);
    Serve(WashClothes, 2);
    // Washing stands at 2 of 5, so this new list is not taken up: the old quest stays and remains
    // the only one.
    StartDay({kIron, kSteal}, SceneType::Laundry);
    RunFor(3);
    EXPECT_EQ(QuestController::GetQuestCount(), 1);
    EXPECT_FLOAT_EQ(*Flag("wash_quest"), 0.4f);
    EXPECT_EQ(Card().questProgressText->Text(), "2/5");
    EXPECT_EQ(engine::FindComponent<QuestControllerCanvas>()->text->Text(), "3 Shirts to wash");
}

TEST_F(DailyQuestsTest, TheLabelNamesOneThingLeftInTheSingular) {
    StartDay({kWash}, SceneType::Laundry);
    // Leaves 5 - 4 = 1 piece, the one number for which the label drops the plural.
    Serve(WashClothes, 4);
    StartDay({kIron, kSteal}, SceneType::Laundry);
    RunFor(3);
    EXPECT_EQ(engine::FindComponent<QuestControllerCanvas>()->text->Text(), "1 Shirt to wash");
}

TEST_F(DailyQuestsTest, ARecordOfOnlyFinishedQuestsEndsTheDay) {
    // The saved record holds one quest, already marked as finished. It counts as the day's list,
    // so the washing passed to StartDay is not selected and night follows.
    Persist().AddQuestData("WashClothes", {WashClothes, 0, 0, 0, true, 0});
    StartDay({kWash});
    EXPECT_TRUE(RunUntil([] { return Persist().IsNight(); }));
    EXPECT_THAT(selected, IsEmpty());
}

TEST_F(DailyQuestsTest, MilestonesGoOutOnceEachAndASkipSendsOnlyItsCompletion) {
    // With 15 pieces to wash, the quest is still open after the tenth, so the milestones at 1 and
    // 10 are not mixed up with a completion.
    StartDay({{.id = "laundry", .count = 15}, kIron}, SceneType::Laundry);
    EXPECT_THAT(TakeEvents(), ElementsAre("block_a:quest_d4x1:quest:free:show"));

    Serve(WashClothes, 1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("block_a:quest_d4x1:quest:free:start", "block_a:clothes_d4x1:clothes_quest:free:complete"));
    // Brings the total to 9, just short of the next milestone, so nothing is sent.
    Serve(WashClothes, 8);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Clears the earlier calls, so the count below covers the tenth piece alone.
    platform::AnalyticsService::Local().calls.Clear();
    Serve(WashClothes, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("block_a:clothes_d4x10:clothes_quest:free:complete"));
    EXPECT_EQ(platform::AnalyticsService::Local().calls.Count("LogEvent"), 1);

    // Five pieces are still open. The skip must not report them as washed, and both the completion
    // and the next quest's show carry the currency that paid.
    Controller().SkipQuest("gold");
    EXPECT_THAT(TakeEvents(), testing::UnorderedElementsAre("block_a:quest_d4x1:quest:gold:complete",
                                                            "block_a:quest_d4x2:quest:gold:show"));
    // The paying currency is remembered only for a short while; after that, events count as free
    // again.
    RunFor(1.1f);
    EXPECT_EQ(Controller().CurrencyId(), "free");
}

TEST_F(DailyQuestsTest, TheSkipCostsTheDaysPriceAndGrantsNothing) {
    Persist().SetDayCount(7);
    StartDay({kWash, kSteal});
    RunFor(2);
    EXPECT_FALSE(engine::SceneObject::Find("SkipQuestAd"));
    // There is no gold yet, so the tap opens the gold panel and the quest stays.
    Tap(Named("SkipQuestCost"));
    EXPECT_EQ(Current(), WashClothes);
    // The gold that is missing is offered instead; the player turns it down.
    CurrencyPanel& gold = *engine::SceneObject::Find("GoldPanel")->GetComponent<CurrencyPanel>();
    EXPECT_TRUE(gold.WillShow());
    // The panel gets time to open before its exit is tapped, and time to close before the offer is
    // used again.
    RunFor(0.5f);
    Tap(*gold.exitButton);
    RunFor(0.5f);

    IdleInventory::EarnGold(4);
    Tap(Named("SkipQuestCost"));
    EXPECT_THAT(selected, ElementsAre(WashClothes, StealCurrency));
    // 4 earned less the price of 3 leaves 1.
    EXPECT_EQ(IdleInventory::TotalGold(), 1);
    EXPECT_EQ(Controller().CurrencyId(), "gold");
    EXPECT_EQ(Persist().CurrentExperience(), 0);
}

TEST_F(DailyQuestsTest, TheSkipOfferMakesWayWithTheCardWhileAWindowIsOpen) {
    // How strongly a graphic is drawn, through the fades of all above it; 0 when it is not drawn at all.
    const auto seen = [](const engine::Graphic& target) {
        // Stays 0 unless a canvas reaches the target, so a graphic under an inactive parent counts
        // as unseen.
        float alpha = 0;
        for (const auto& canvas : engine::FindComponents<engine::Canvas>()) {
            canvas->ForEachGraphic([&](engine::Graphic& graphic, const engine::UiContext& context) {
                // The graphic's own alpha is multiplied by the tint handed down to it. Reading its
                // alpha alone would miss a fade on the card above.
                if (&graphic == &target) alpha = graphic.Alpha() * context.tint.a;
            });
        }
        return alpha;
    };
    Persist().SetDayCount(7);
    StartDay({kWash, kSteal});
    RunFor(2);
    const engine::Graphic& offer = *Named("SkipQuestCost").GetComponent<engine::Image>();
    // Asserted, because the later drop would prove nothing if the offer had not been visible to
    // begin with.
    ASSERT_GT(seen(offer), 0.9f);

    // Short of gold, the skip opens the gold panel over the game.
    Tap(Named("SkipQuestCost"));
    CurrencyPanel& gold = *engine::SceneObject::Find("GoldPanel")->GetComponent<CurrencyPanel>();
    RunFor(1);
    ASSERT_TRUE(gold.WillShow());
    EXPECT_EQ(Card().canvasAlpha->Alpha(), 0) << "the card makes way";
    EXPECT_LT(seen(offer), 0.1f) << "and its offer with it";

    Tap(*gold.exitButton);
    RunFor(1);
    EXPECT_GT(seen(offer), 0.9f);
    IdleInventory::EarnGold(4);
    // The offer must also work again after its return, not merely be visible.
    Tap(Named("SkipQuestCost"));
    EXPECT_EQ(Controller().CurrencyId(), "gold");
}

TEST_F(DailyQuestsTest, AnAdSkipsTheLastQuestAndTheOfferGoes) {
    std::string paidWith;
    QuestController::onQuestSkipped.Add([&](const QuestData&, const std::string& id) { paidWith = id; });
    StartDay({kWash});
    RunFor(3);
    Tap(Named("SkipQuestAd"));
    // The ad has to run before the skip counts, hence the longer limit.
    ASSERT_TRUE(RunUntil([&] { return daysEnded == 1; }, 30));
    // A skip by ad is reported under this id instead of a currency's.
    EXPECT_EQ(paidWith, "reward");
    EXPECT_FALSE(engine::FindComponent<QuestSkipController>()->panel->IsShowing());
}

TEST_F(DailyQuestsTest, TheCardSwapsQuestsThenPointsHomeAndClearsAtTheDoor) {
    std::vector<bool> states;
    // The listener is kept so that it can be removed after the first swap; later changes are not
    // part of the expected list.
    const auto listener = QuestCanvas::OnWillChange.Add([&](bool state) { states.push_back(state); });
    StartDay({kWash, kIron}, SceneType::Laundry);
    RunFor(1.5f);
    EXPECT_EQ(Card().questText->Text(), "Shirts to wash");
    // The holder rests at the move point when the card is fully in view.
    EXPECT_THAT(Card().questHolder->Position(), support::IsNear(Card().questMovePoint->Position(), 0.5f));

    int presses = 0;
    QuestCanvas::OnTutorialButtonClicked.Add([&] { ++presses; });
    Tap(*Card().boardButton);
    EXPECT_EQ(presses, 1);

    Serve(WashClothes, 5);
    // Stops in the middle of the swap: the finished quest is still displayed, full and with its
    // mark, although ironing is already current.
    RunFor(1);
    EXPECT_EQ(Card().questProgressText->Text(), "5/5");
    EXPECT_EQ(Card().completeObjects[0]->Alpha(), 1);
    // Work that is done while the panels change places is not lost from view.
    Serve(IronClothes, 1);
    RunFor(2);
    // In when the day starts, out with washing, in with ironing.
    EXPECT_THAT(states, ElementsAre(true, false, true));
    QuestCanvas::OnWillChange.Remove(listener);
    EXPECT_EQ(Card().questText->Text(), "Shirts to iron");
    // One of two pieces is 0.5, so the piece served during the swap is counted on the new panel.
    EXPECT_EQ(Card().questFillBarController->FillAmount(), 0.5f);
    EXPECT_TRUE(Card().boardButton->Interactable());

    Serve(IronClothes, 1);
    RunFor(3);
    EXPECT_EQ(Card().questText->Text(), "Back to your cell!");
    EXPECT_FALSE(HasBar());

    // Entering the room ends the way home. A popup's change of status afterwards must not bring
    // the card back.
    QuestController::OnEnterRoom.Raise();
    RunFor(2);
    Card().OnPopupStatusChanged(true);
    RunFor(1);
    EXPECT_FALSE(QuestCanvas::ShowState());
    EXPECT_EQ(Card().canvasAlpha->Alpha(), 0);
}

// Each level that opens selects the day's quest again, and the card that holds it keeps it in view throughout.
TEST_F(DailyQuestsTest, TheCardKeepsItsQuestInViewWhenAnotherLevelOpensWithIt) {
    StartDay({kWash, kIron}, SceneType::Laundry);
    RunFor(1.5f);
    Serve(WashClothes, 2);
    RunFor(0.5f);
    std::vector<bool> states;
    const auto listener = QuestCanvas::OnWillChange.Add([&](bool state) { states.push_back(state); });
    for (const SceneType level : {SceneType::Dig, SceneType::Laundry}) {
        SCOPED_TRACE(static_cast<int>(level));
        GoTo(level);
        // Samples the position every half second for three seconds. A single look at the end would
        // miss a card that slid out and came back.
        for (int beat = 0; beat < 6; ++beat) {
            RunFor(0.5f);
            EXPECT_THAT(Card().questHolder->Position(), support::IsNear(Card().questMovePoint->Position(), 0.5f));
        }
        EXPECT_TRUE(QuestCanvas::ShowState());
        EXPECT_EQ(Card().questText->Text(), "Shirts to wash");
        EXPECT_EQ(Card().questProgressText->Text(), "2/5");
        EXPECT_FLOAT_EQ(Card().questFillBarController->FillAmount(), 0.4f);
        EXPECT_TRUE(Card().boardButton->Interactable());
    }
    // Once from StartDay and once for each of the two levels opened.
    EXPECT_THAT(selected, ElementsAre(WashClothes, WashClothes, WashClothes));
    EXPECT_THAT(states, IsEmpty()) << "the panel never left";

    // A skip in the room selects the next quest twice, through the room's item and after it: one swap brings it in.
    Controller().SkipQuest("free");
    // Looks in before the swap is over: ironing is selected already, but the leaving panel must
    // still show washing with its 2 of 5.
    RunFor(0.5f);
    EXPECT_EQ(Card().questText->Text(), "Shirts to wash");
    EXPECT_FLOAT_EQ(Card().questFillBarController->FillAmount(), 0.4f) << "the leaving panel keeps its own bar";
    RunFor(2.5f);
    EXPECT_THAT(selected, ElementsAre(WashClothes, WashClothes, WashClothes, IronClothes, IronClothes));
    // Two selections of ironing, yet a single move out and in.
    EXPECT_THAT(states, ElementsAre(false, true));
    EXPECT_EQ(Card().questText->Text(), "Shirts to iron");
    EXPECT_EQ(Card().questProgressText->Text(), "0/2");
    EXPECT_THAT(Card().questHolder->Position(), support::IsNear(Card().questMovePoint->Position(), 0.5f));
    // The listener writes to a local vector, so it has to go before that vector does.
    QuestCanvas::OnWillChange.Remove(listener);
}

TEST_F(DailyQuestsTest, HidingTheQuestTakesTheReminderAndTheGuideLineAway) {
    // The line has to survive the level change below, or the reference to it would dangle.
    auto& guide = Spawn<QuestPathDraw>([](QuestPathDraw& line) { line.GetObject().SurviveLoads(); });
    StartDay({kWash}, SceneType::Laundry);
    EXPECT_FALSE(guide.IsDrawing()) << "work rooms have no guide line";
    GoTo(SceneType::Dig);
    Controller().TryInvokeQuestWillNotShow();
    EXPECT_TRUE(guide.IsDrawing());

    Controller().HideQuest();
    // The quest's own state and the line must both be off; either one fails the check.
    EXPECT_FALSE(guide.IsDrawing() || Controller().QuestShowing());
    EXPECT_FALSE(engine::FindComponent<QuestControllerCanvas>()->parentFolder->ActiveSelf());
}

TEST_F(DailyQuestsTest, ListsLoadedFromTextAreLookedUpWithoutRepeating) {
    // Two days are loaded, and the quest asked for is in the second, so the lookup has to go past
    // the first.
    Controller().dig1->LoadJson(R"([{"quests": [{"id": "mop"}]}, {"quests": [{"id": "steal", "money": 8}]}])");
    EXPECT_EQ(Controller().GetQuestReferences(StealCurrency).value().moneyReward, 8);
    // The first day does list this id, yet the lookup returns nothing for it.
    EXPECT_FALSE(Controller().GetQuestReferences(Mop));
}

TEST_F(DailyQuestsTest, ALineThatIsDoneIsStruckThroughAndGoesLast) {
    engine::SceneObject& list = engine::SceneObject::Create("List");
    auto& line = list.AddChild("First").AddComponent<QuestTextItem>();
    line.slice = line.GetObject().AddChild("Stroke");
    // A second child gives the finished line somewhere to go: it starts at index 0 and must end at
    // 1.
    list.AddChild("Second");
    line.SetState(false);
    EXPECT_FALSE(line.IsDone());
    line.SetState(true);
    EXPECT_TRUE(line.IsDone());
    EXPECT_EQ(line.GetTransform().SiblingIndex(), 1);
}

TEST_F(DailyQuestsTest, TheToggleOpensAndClosesTheCardsHelp) {
    StartDay({kWash});
    RunFor(2);
    // The same button is tapped twice: the first tap opens the help to full height, the second
    // folds it to 0. The wait outlasts the animation, so the scale can be compared exactly.
    for (const float scale : {1.0f, 0.0f}) {
        Tap(*Card().toggleButton);
        RunFor(0.6f);
        EXPECT_EQ(Card().expandRect->LocalScale().y, scale);
    }
}

TEST_F(DailyQuestsTest, ANewQuestReplacesTheWayHomeThatWasNeverFollowed) {
    StartDay({kSteal});
    // Skipping the only quest ends the day and turns the card to the way home, which nobody
    // follows here.
    Controller().SkipQuest("free");
    ASSERT_TRUE(RunUntil([] { return Persist().IsNight() && !HasBar(); }));

    // The new day starts while the card still points home, because no room was entered in between.
    DayCycleManager::Instance()->StartDayRoutine(true, false, 0);
    RunFor(2);
    // The door event now comes late. It must not clear the card, which already belongs to the new
    // day's quest.
    QuestController::OnEnterRoom.Raise();
    RunFor(3);
    EXPECT_TRUE(QuestCanvas::ShowState() && HasBar());
    EXPECT_EQ(Card().canvasAlpha->Alpha(), 1);
    // The same quest starts afresh, with no trace of the skipped one.
    EXPECT_EQ(Card().questProgressText->Text(), "0/3");
}

}  // namespace
}  // namespace game
