/*
 * Checks the stamina economy, first as a plain record read from JSON and then through the built
 * bar and tap button. The fixture puts both on a canvas that simulated touches can reach. Taking a
 * station sets the drain and fills the bar, holding the button works and drains it, and a bar that
 * runs low refills by itself before work can go on. Holding, working and recovering are static
 * states, so the tests also check that they end when their objects are hidden or destroyed.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_probe.h"
#include "foundation/bars/fill_bar_controller.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "minigames/daily_training/quest_tap_button.h"
#include "support/game_test.h"
#include "support/ui_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;

// The drains lie on both sides of the bounds on purpose: 0.2 is below the least drain of 1, and
// 5000 is above the greatest, 1024. A station such as "tyre" is not listed and takes the values of
// the default work.
constexpr char kEconomy[] = R"({"daily_quest_economy_data": {
    "max_stamina": 1, "stamina_recover_speed": 1,
    "default_work": {"target_count": 6, "stamina_spend_amount": 2, "animation_speed": 1.5,
                     "capsule_reward_amount": 4},
    "works": {
        "bench": {"target_count": 8, "stamina_spend_amount": 0.2, "animation_speed": 1.2, "capsule_reward_amount": 2},
        "bag": {"target_count": 4, "stamina_spend_amount": 5000, "capsule_reward_amount": 3},
        "rope": {"capsule_reward_amount": 0}
    }
}})";

TEST(TrainingEconomy, StationsReadTheirOwnValuesOrTheDefaultsAndPayAtLeastOneCapsuleInAll) {
    DailyQuestEconomyData builtIn;
    EXPECT_EQ(builtIn.GetData("bench").targetCount, 5);
    EXPECT_EQ(&builtIn.GetData("bench"), &builtIn.defaultData) << "an unlisted id reads the shared defaults";
    // Even no stations at all pay one capsule.
    EXPECT_EQ(builtIn.GetTotalCapsuleAmount({}), 1);

    DailyQuestEconomyData economy;
    engine::FromJsonInto(R"({"max_stamina": 1, "stamina_recover_speed": 1,
        "default_work": {"target_count": 6, "stamina_spend_amount": 2, "animation_speed": 1.5,
                         "capsule_reward_amount": 4},
        "works": {"bench": {"target_count": 8, "stamina_spend_amount": 0.2, "animation_speed": 1.2,
                            "capsule_reward_amount": 2},
                  "bag": {"capsule_reward_amount": 3}, "rope": {"capsule_reward_amount": 0}}})",
                         economy, engine::JsonForm::SnakeCase);
    const QuestWorkData& bench = economy.GetData("bench");
    EXPECT_EQ(bench.targetCount, 8);
    // The record keeps the value as read. The bound of 1 is applied later, when the controller
    // takes a station.
    EXPECT_FLOAT_EQ(bench.staminaSpendAmount, 0.2f);
    EXPECT_FLOAT_EQ(bench.animationSpeed, 1.2f);
    EXPECT_EQ(bench.capsuleRewardAmount, 2);
    EXPECT_EQ(economy.GetData("bag").targetCount, 5) << "a listed station's missing value is the record's default";
    EXPECT_EQ(economy.GetData("tyre").targetCount, 6);
    EXPECT_FLOAT_EQ(economy.GetData("tyre").animationSpeed, 1.5f);

    // Capsules are added up first and the least payment of 1 is applied to the sum: 2 + 3 + 0 = 5,
    // and two ropes give 1, not 2. The unlisted "tyre" adds the default 4, so with the bench it
    // makes 6.
    for (const auto& [ids, total] : std::initializer_list<std::pair<std::vector<std::string>, int>>{
             {{}, 1},
             {{"bench", "bag", "rope"}, 5},
             {{"rope"}, 1},
             {{"rope", "rope"}, 1},
             {{"bench", "tyre"}, 6},
         }) {
        EXPECT_EQ(economy.GetTotalCapsuleAmount(ids), total) << testing::PrintToString(ids);
    }
}

/// The yard's stamina bar and tap button, on a screen that a finger can reach.
class StaminaTest : public support::GameTest, public support::UiTest {
protected:
    StaminaTest() {
        SetRemote(kEconomy);
        Build("Screen", [this](SceneObject& root) {
            root.AddComponent<engine::Canvas>();
            root.AddComponent<engine::UiRaycaster>();
            stamina = root.AddComponent<DailyQuestStaminaController>();
            stamina->fillBarController = root.AddChild("Bar").AddComponent<FillBarController>();
            stamina->fillBarController->fillImage =
                stamina->fillBarController->GetObject().AddComponent<engine::Image>();

            SceneObject& object = root.AddChild("Tap");
            // The button needs an area of its own for a touch to land on.
            object.AddComponent<engine::UiRect>().SetSize({200, 200});
            object.AddComponent<engine::Image>();
            tap = object.AddComponent<QuestTapButton>();
            tap->button = object.AddComponent<engine::Button>();
            tap->eventTrigger = object.AddComponent<engine::PointerRelay>();
        });
        // Static event, so the id is kept and the destructor removes the listener, which writes
        // into this fixture.
        ratios = DailyQuestStaminaController::OnStaminaRatioChanged.Add([this](float ratio) { lastRatio = ratio; });
        Step();
    }
    ~StaminaTest() override { DailyQuestStaminaController::OnStaminaRatioChanged.Remove(ratios); }

    /// A station of that id, set up for the yard and taken by the player.
    void TakeStation(const std::string& id) {
        // The id is given while the station is being built, before Initialize runs and the event
        // announces that the player has taken it.
        auto& item = Spawn<DailyQuestItem>([&id](DailyQuestItem& station) { station.id = id; });
        item.Initialize(QuestWorkGroup{});
        DailyQuestItem::OnStateChanged.Raise(item, true);
    }

    // The touch goes through the screen, so the button must be visible and reachable: without a
    // touch point there is nothing to dereference.
    void PressTap() { Press(*engine::ui::TouchPointOf(tap->GetObject())); }
    float Stamina() const { return stamina->CurrentStamina(); }

    Ref<DailyQuestStaminaController> stamina;
    Ref<QuestTapButton> tap;
    // No real ratio is negative, so -1 means that none has been heard yet.
    float lastRatio = -1;
    engine::ListenerId ratios;
};

TEST_F(StaminaTest, WorkingDrainsStaminaUntilItRefillsOnItsOwnAndThenLetsGoOfTheTap) {
    TakeStation("tyre");
    EXPECT_FLOAT_EQ(stamina->spendSpeed, 2) << "the defaults' drain";
    TakeStation("bench");
    // The bench asks for 0.2 and is held at the least drain of 1 per second.
    EXPECT_FLOAT_EQ(stamina->spendSpeed, 1);
    EXPECT_FLOAT_EQ(Stamina(), 1);

    PressTap();
    EXPECT_TRUE(QuestTapButton::IsHolding());
    EXPECT_TRUE(DailyQuestController::IsWorking());
    // A quarter of a second short of empty, work stops and the bar refills on its own.
    ASSERT_TRUE(RunUntil(DailyQuestStaminaController::IsRecovering, 2));
    // Draining 1 per second from 1, this takes about 0.75 s. The tolerance leaves room for the
    // step that crosses the limit.
    EXPECT_NEAR(Stamina(), 0.25f, 0.04f);
    EXPECT_FALSE(DailyQuestController::IsWorking());
    EXPECT_TRUE(QuestTapButton::IsHolding()) << "the finger is still down";

    // At 1 per second 0.4 s bring the bar from 0.25 to about 0.65, still short of the 0.75 at
    // which recovery ends; the next 0.2 s are enough for the rest.
    RunFor(0.4f);
    EXPECT_TRUE(DailyQuestStaminaController::IsRecovering());
    EXPECT_NEAR(lastRatio, Stamina(), 1e-6f);
    ASSERT_TRUE(RunUntil([] { return !DailyQuestStaminaController::IsRecovering(); }, 0.2f));
    EXPECT_NEAR(Stamina(), 0.75f, 0.04f);
    EXPECT_FALSE(QuestTapButton::IsHolding()) << "work goes on only with a new press";
    // The hold was already dropped when recovery ended, so the real release finds nothing to let
    // go of and must not bring it back.
    Release();
    EXPECT_FALSE(QuestTapButton::IsHolding());
}

TEST_F(StaminaTest, LettingGoWhileLowOnlyRestsAndANewStationRefillsAtOnce) {
    TakeStation("bag");
    EXPECT_FLOAT_EQ(stamina->spendSpeed, 1024) << "drains are held within 1..1024";
    // Slower than 1024, which would empty the bar within a step, but fast enough to run low
    // quickly.
    stamina->spendSpeed = 10;

    PressTap();
    ASSERT_TRUE(RunUntil([this] { return Stamina() < 0.25f; }, 1));
    // The bar is already below a quarter but recovery has not begun. Letting go at this moment
    // must leave it as a plain rest, which gains 0.3 in 0.3 s.
    ASSERT_FALSE(DailyQuestStaminaController::IsRecovering());
    Release();
    const float low = Stamina();
    RunFor(0.3f);
    EXPECT_FALSE(DailyQuestStaminaController::IsRecovering());
    EXPECT_NEAR(Stamina(), low + 0.3f, 0.04f);

    PressTap();
    ASSERT_TRUE(RunUntil(DailyQuestStaminaController::IsRecovering, 1));
    // A new station ends the recovery at once and fills the bar, without waiting for the
    // three-quarter mark.
    TakeStation("bench");
    EXPECT_FALSE(DailyQuestStaminaController::IsRecovering());
    EXPECT_FLOAT_EQ(Stamina(), 1);
    EXPECT_FLOAT_EQ(lastRatio, 1);

    // Taking the station has set the drain back to 1, so it is raised again. The finger has been
    // down since the last press, so the work goes on without a new one.
    stamina->spendSpeed = 10;
    ASSERT_TRUE(RunUntil(DailyQuestStaminaController::IsRecovering, 1));
    engine::Destroy(*stamina);
    Step();
    EXPECT_FALSE(DailyQuestStaminaController::IsRecovering()) << "a bar that is gone blocks no work";
}

// Set on the record, since a remote capacity below 1 is refused as it is read.
TEST_F(StaminaTest, TheCapacityAndRecoveryAreHeldWithinTheirBounds) {
    // Each row holds the remote capacity and recovery and then the values they must give. Capacity
    // is held within 1 and 1024, and a recovery below 1 is raised to 1.
    for (const auto& [maxStamina, recoverSpeed, capacity, recovery] :
         std::initializer_list<std::tuple<float, float, float, float>>{
             {0, 0, 1, 1},
             {4, 0.5f, 4, 1},
             {9000, 2, 1024, 2},
         }) {
        SCOPED_TRACE(maxStamina);
        Remote().dailyQuestEconomyData.maxStamina = maxStamina;
        Remote().dailyQuestEconomyData.staminaRecoverSpeed = recoverSpeed;
        EXPECT_FLOAT_EQ(DailyQuestStaminaController::MaxStamina(), capacity);
        TakeStation("bench");
        EXPECT_FLOAT_EQ(Stamina(), capacity);

        PressTap();
        // Half a second at the bench's drain of 1 takes 0.5, which leaves even the smallest bar
        // above a quarter, so no recovery starts and the rest below is measured alone.
        RunFor(0.5f);
        Release();
        const float rested = Stamina();
        RunFor(0.5f);
        // The rest stops at the capacity: with 1024 and a recovery of 2, 1023.5 + 1 is cut to
        // 1024.
        EXPECT_NEAR(Stamina(), std::min(capacity, rested + 0.5f * recovery), 0.05f);
    }
}

TEST_F(StaminaTest, TheTapLetsGoWhenHiddenUnderTheFingerOrDestroyed) {
    PressTap();
    ASSERT_TRUE(QuestTapButton::IsHolding());
    // The button disappears while pressed, so it may never hear of the release and has to drop the
    // hold itself.
    tap->GetObject().SetActive(false);
    Step();
    Release();
    EXPECT_FALSE(QuestTapButton::IsHolding());

    // Shown again, the button must accept a new press, and this time it is destroyed under the
    // finger.
    tap->GetObject().SetActive(true);
    PressTap();
    ASSERT_TRUE(QuestTapButton::IsHolding());
    engine::Destroy(tap->GetObject());
    Step();
    EXPECT_FALSE(QuestTapButton::IsHolding());
    // Lifts the finger after its target is gone, so the simulated touch does not stay down.
    Release();
}

}  // namespace
}  // namespace game
