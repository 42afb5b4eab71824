/*
 * Exercises upgrade ladders, from the price of a step to the value, level and save that follow
 * from it, and then the code that reads them. Controllers are spawned from an upgrade's id and
 * share their progress through the saved state, so two of them for one id agree. RestartEconomy
 * stands in for a new session, after which a newly spawned controller shows what was saved. Tests
 * that need known numbers replace the authored power ladder with a remote one, which takes effect
 * at that restart.
 */
#include "content/economy/upgrades.h"

#include "content/characters/mine_tools.h"
#include "content/flags.h"
#include "engine/storage/save_store.h"
#include "idle/economy/character_persist_data_helper.h"
#include "idle/upgrades/cost_manager.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/upgrades/upgrade_handlers.h"
#include "idle/upgrades/upgrade_listener.h"
#include "idle/upgrades/upgrade_manager.h"
#include "idle/upgrades/upgrade_watchers.h"
#include "support/economy_test.h"

namespace {

using namespace game;
using namespace content::currencies;
using content::Id;
namespace upgrades = content::upgrades;

constexpr char kPower[] = "player_power";
constexpr char kSpeed[] = "player_speed";

class Upgrades : public support::EconomyTest {
protected:
    // Each call spawns another controller, even for an id that already has one. Progress carries
    // over through the save and not through the object.
    UpgradeController& Controller(std::string_view id) {
        return Spawn<UpgradeController>([id](UpgradeController& made) { made.upgradeData = upgrades::Get(id); });
    }

    // The id picks whose upgrades feed the stats. An empty id gives a character with no upgrades
    // of its own, which falls back to defaults.
    CharacterPersistDataHelper& Stats(std::string_view mainId) {
        const auto add = [mainId](engine::SceneObject& root) { upgrades::AddStats(root, mainId); };
        return *Build("Character", add).GetComponent<CharacterPersistDataHelper>();
    }

    /// Restarts with a remote power ladder that begins at 1.
    void UsePowerLadder(const std::string& steps) {
        // The steps are pasted into the JSON as they are, so they must be joined by commas, or
        // empty for a ladder without steps. The empty entry beside the player's also has to load
        // without trouble.
        SetRemote(R"({"upgrade_data": {"data": {"nobody": {}, "player": {"upgrades": {"player_power":
                     {"value": 1, "upgrades": [)" +
                  steps + "]}}}}}}");
        RestartEconomy();
    }

    // The default price is fractional on purpose: 10.9 is charged as 10. The doubled braces are
    // how fmt writes a literal brace.
    static std::string StepTo(float value, const std::string& costs = R"({"type": "money", "amount": 10.9})") {
        return fmt::format(R"({{"value": {}, "costs": {{"values": [{}]}}}})", value, costs);
    }
};

TEST_F(Upgrades, ALadderIsPaidStepByStepAndSaved) {
    UsePowerLadder(StepTo(2) + "," + StepTo(3));
    UpgradeController& power = Controller(kPower);
    Earn(9);
    EXPECT_FALSE(power.Upgrade());
    EXPECT_EQ(power.CurrentValue(), 1);
    EXPECT_EQ(power.NextValue(), 2);

    // Now 35 in hand. Two steps at 10 each leave 15, which would pay for a third, so the refusal
    // below comes from the end of the ladder and not from lack of money.
    Earn(26);
    EXPECT_TRUE(power.Upgrade());
    EXPECT_TRUE(power.Upgrade());
    EXPECT_FALSE(power.Upgrade());
    EXPECT_FALSE(power.NextValue());
    EXPECT_EQ(Total(), 15);

    // Forcing goes on past the last step: the level rises to 3 on a ladder of two steps, while the
    // value stays at the top value of 3.
    power.ForceUpgrade();
    RestartEconomy();
    const UpgradeController& reloaded = Controller(kPower);
    EXPECT_EQ(reloaded.Level(), 3);
    EXPECT_EQ(reloaded.CurrentValue(), 3);
    EXPECT_TRUE(reloaded.SaveData().isMax);
}

TEST_F(Upgrades, TwoControllersOfOneUpgradeFollowEachOtherAndNeitherSavesOverTheOther) {
    UsePowerLadder(StepTo(2) + "," + StepTo(3) + "," + StepTo(4));
    UpgradeController& panel = Controller(kPower);
    UpgradeController& reward = Controller(kPower);
    Earn(50);

    EXPECT_TRUE(reward.Upgrade());
    // The other controller bought this step. The panel must already be at level 1, or its own
    // purchase would buy the same step again and save level 1 over it.
    EXPECT_EQ(panel.Level(), 1);
    EXPECT_EQ(panel.CurrentValue(), 2);
    EXPECT_TRUE(panel.Upgrade());
    EXPECT_EQ(reward.Level(), 2);

    RestartEconomy();
    EXPECT_EQ(Controller(kPower).Level(), 2);
}

TEST_F(Upgrades, AShortenedLadderKeepsTheSavedStateAndSellsNothing) {
    UsePowerLadder(StepTo(2) + "," + StepTo(3));
    Controller(kPower).ForceUpgrade();
    // The save is at level 1 with value 2. The new ladder has a single step, worth 7, so that
    // level is already its end.
    UsePowerLadder(StepTo(7));
    Earn(100);

    UpgradeController& power = Controller(kPower);
    // The saved value is left untouched, whereas CurrentValue is looked up in the ladder as it is
    // now.
    EXPECT_EQ(power.SaveData().value, 2);
    EXPECT_EQ(power.CurrentValue(), 7);
    // The two answers differ here, so a caller has to go by what Upgrade returns. It refuses, and
    // all 100 stays in hand.
    EXPECT_TRUE(power.CanBuy());
    EXPECT_FALSE(power.Upgrade());
    EXPECT_EQ(Total(), 100);
}

TEST_F(Upgrades, ALadderWithoutStepsIsAtItsMaximumFromTheStart) {
    Earn(100);
    for (const bool isRemote : {false, true}) {
        SCOPED_TRACE(isRemote ? "remote" : "authored");
        // The authored pass has to come first, since the remote ladder stays in force once it is
        // set. The money earned above survives the restart.
        if (isRemote) UsePowerLadder("");
        UpgradeController& upgrade = Controller(isRemote ? kPower : "player_countdown");
        EXPECT_TRUE(upgrade.SaveData().isMax);
        EXPECT_EQ(upgrade.UpgradeCount(), 0);
        EXPECT_EQ(upgrade.CurrentValue(), isRemote ? 1 : 10);
        EXPECT_FALSE(upgrade.NextValue());
        EXPECT_FALSE(upgrade.Costs());
        EXPECT_FALSE(upgrade.CanBuy());
        EXPECT_FALSE(upgrade.Upgrade());
        EXPECT_EQ(upgrade.Level(), 0);
    }
    EXPECT_EQ(Total(), 100);
}

TEST_F(Upgrades, UnknownAndNegativeEntriesAreNeitherShownNorCharged) {
    // Of the three entries one is chargeable. The shells are an unknown currency, and a gold price
    // of -3, if it were charged, would raise the gold from 3 to 6.
    UsePowerLadder(StepTo(2, R"({"type": "money", "amount": 10}, {"type": "shells", "amount": 5},
                                {"type": "gold", "amount": -3})"));
    Earn(10);
    Earn(3, kGold);
    UpgradeController& power = Controller(kPower);

    EXPECT_EQ(CostManager::Instance()->ConvertBaseTypeAmountPair(*power.Costs()).size(), 1u);
    EXPECT_TRUE(power.Upgrade());
    EXPECT_EQ(Total(), 0);
    EXPECT_EQ(Total(kGold), 3);
}

TEST_F(Upgrades, APriceWithAnUnboundCurrencyTakesNothing) {
    Earn(10);
    const BaseValueContainer price({{Id(kMoney), 10}, {Id("unbound"), 1}});
    EXPECT_TRUE(CostManager::Instance()->CanBuy(price));
    // The money is listed first and could be paid, yet it is not taken when a later entry has
    // nothing bound to pay it. CanBuy alone does not reveal this.
    EXPECT_FALSE(CostManager::Instance()->SpendCosts(price, {}));
    EXPECT_EQ(Total(), 10);
}

TEST_F(Upgrades, ACharactersStatsFollowItsOwnUpgrades) {
    CharacterPersistDataHelper& player = Stats(upgrades::kPlayer);
    const CharacterPersistData before = player.GetPersistData();
    // With any of these at 0 the player could not move, dig or carry.
    for (const float stat : {before.movementSpeed, before.stackDuration, before.mineSpeed, before.mineCountdown,
                             before.stamina, before.income, before.cleanRadius}) {
        EXPECT_GT(stat, 0);
    }
    int changes = 0;
    player.upgradeListenerContainer->onUpgraded.Add([&] { ++changes; });

    // A worker's upgrade belongs to another main id, so the player's container stays silent. The
    // two player upgrades that follow raise one event each.
    Controller("worker_capacity").ForceUpgrade();
    EXPECT_EQ(changes, 0);
    Controller("player_capacity").ForceUpgrade();
    Controller(kPower).ForceUpgrade();

    EXPECT_EQ(changes, 2);
    EXPECT_GT(player.GetPersistData().power, before.power);
    EXPECT_GT(player.GetStackerProperties(true).first, before.collectCapacity);
    // The second stack has its own capacity, which the player_capacity upgrade leaves as it was.
    EXPECT_EQ(player.GetStackerProperties(false), std::pair(before.collectCapacityBack, before.stackDuration));
    EXPECT_EQ(Stats({}).GetStackerProperties(true), std::pair(1, 0.2f));
}

TEST_F(Upgrades, AnUnlockSwapsTheUpgradeForThoseThatLoadLater) {
    RestartEconomy([](engine::SceneObject& root) {
        root.GetComponent<LevelUnlockUpgradeDataHandler>()->pairs = {
            {SceneType::Dig2, upgrades::Get(kPower), upgrades::Get(kSpeed)}};
    });
    // Made before the unlock, this controller goes on upgrading power. The order matters, because
    // the swap is applied when a component loads.
    UpgradeController& early = Controller(kPower);
    MarkUnlocked(SceneType::Dig2);
    // The listener asks for power but loads after the unlock, so it follows speed. Forcing the
    // early controller therefore leaves it at level 0, and a controller loaded later moves it to
    // 1.
    auto& listener = Spawn<UpgradeListener>(
        [](UpgradeListener& made) { made.baseIdContainer = upgrades::Get(kPower).baseIdContainer; });

    early.ForceUpgrade();
    EXPECT_EQ(listener.SaveData().level, 0);
    Controller(kPower).ForceUpgrade();
    EXPECT_EQ(listener.SaveData().level, 1);
    EXPECT_EQ(listener.baseIdContainer.CombinedID(), "player:player_speed");
}

TEST_F(Upgrades, WatchersCountOnlyActiveUpgrades) {
    UsePowerLadder(StepTo(2));
    UpgradeController& power = Controller(kPower);
    UpgradeController& hidden = Controller(kSpeed);
    hidden.GetObject().SetActive(false);
    auto& checker = Spawn<UpgradeAvailableChecker>([&](auto& made) { made.upgrades = {hidden, power}; });
    auto& maxed = Spawn<UpgradesMaxController>([&](UpgradesMaxController& made) {
        made.upgradeControllers = {hidden, power};
        made.gameStateInvoker = content::flags::AddInvoker(made.GetObject(), "upgrades_maxed");
    });
    auto& container = Spawn<UpgradeControllerContainer>();
    container.FindUpgradeControllers();
    Step();

    EXPECT_FALSE(checker.buyActivity.IsActive());
    Earn(9999);
    EXPECT_TRUE(checker.buyActivity.IsActive());
    EXPECT_FALSE(maxed.gameStateInvoker->LastState());
    EXPECT_EQ(container.GetValueWithLowestCost(Id(kMoney)), 10);

    // This was power's one step, so power is at its maximum. The hidden speed upgrade still has a
    // price, but being inactive it neither keeps the checker on nor holds the maxed state back.
    power.Upgrade();
    EXPECT_FALSE(checker.buyActivity.IsActive());
    EXPECT_TRUE(maxed.gameStateInvoker->LastState());
    // The container, unlike the two watchers, does count the hidden controller, whose price is now
    // the lowest. With no price in the asked currency the answer is 0.
    EXPECT_EQ(container.GetValueWithLowestCost(Id(kMoney)), hidden.Costs()->values.at(0).amount);
    EXPECT_EQ(container.GetValueWithLowestCost(Id(kGold)), 0);
}

TEST_F(Upgrades, AnOldPickaxeSaveIsMovedUpToTheLevelThatDigsAsHard) {
    // The old pickaxe's level 0 was the pickaxe in hand, and each level added one damage to 10. Now level 0 is not
    // owning it, and the free first step leads to 10.
    struct Case {
        // The first three fields go into the save, and the last three are what a controller must
        // show after loading it.
        int savedLevel;
        float savedValue;
        bool savedMax;
        int level;
        bool isMax;
        float value;
    };
    // Level and value together tell the ladders apart. Level 3 is worth 10 + 3 = 13 on the old one
    // and 10 + 2 = 12 on the current one, so 13 moves up to level 4 and 12 stays. Level 0 with 10
    // fits the old sum too, but it is not moved.
    const Case cases[] = {
        {3, 13, false, 4, false, 13},
        {1, 11, false, 2, false, 11},
        {10, 20, true, 11, true, 20},
        // Made on the current ladder, or with nothing bought: left as they are.
        {3, 12, false, 3, false, 12},
        {1, 10, false, 1, false, 10},
        {0, 10, false, 0, false, 10},
    };
    const BaseIdContainer& ids = upgrades::Get(content::mine_tools::kStarter).baseIdContainer;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("saved at level {} with {}", c.savedLevel, c.savedValue));
        UpgradeSaveData saved;
        saved.level = c.savedLevel;
        saved.value = c.savedValue;
        saved.isMax = c.savedMax;
        engine::OrderedMap<std::string, UpgradeSaveDataContainer> saves;
        saves[ids.MainID()].collection[ids.UpgradeID()] = saved;
        // The save is written straight to the store under the manager's key, so it must be there
        // before the restart that loads it.
        engine::SaveStore::Save(UpgradeManager::DataKey, saves);
        // Twice: a save that has been moved is not moved again.
        for (int start = 0; start < 2; ++start) {
            RestartEconomy();
            const UpgradeController& pickaxe = Controller(content::mine_tools::kStarter);
            EXPECT_EQ(pickaxe.Level(), c.level);
            EXPECT_EQ(pickaxe.SaveData().isMax, c.isMax);
            EXPECT_EQ(pickaxe.SaveData().value, c.value);
            EXPECT_EQ(pickaxe.CurrentValue(), c.value);
        }
    }
}

}  // namespace
