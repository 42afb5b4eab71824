#include "content/screens/hud.h"
#include "content/screens/panels.h"
#include "content/screens/slap_energy_screen.h"
#include "engine/data/date_time.h"
#include "foundation/ids/id_holder.h"
#include "idle/upgrades/upgrade_data.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_data.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_fight_handler.h"
#include "minigames/slap/slap_fight_ui.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_manager.h"
#include "minigames/slap/slap_match_end.h"
#include "minigames/slap/slap_tournament_panel.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/scene/timing_bar.h"
#include "presentation/ui/fade_panel.h"
#include "shop/products/iap_product_item.h"
#include "support/shop_test.h"

namespace game {
namespace {

using content::kit::Node;

/// Three leagues of two opponents, the slap fights switched on, and a manager that has taken over the player's record.
class SlapPanelsTest : public support::ShopTest {
protected:
    SlapPanelsTest() {
        engine::WallClock::Set(engine::DateTime(2026, 3, 2, 12));
        Persist().SlapSaveData() = {};
        for (const char* id : {"bronze", "silver", "gold"}) data.leagueReferences[id] = {.title = id};
        data.powerPairs["normal"] = {SlapPowerData{}};
        data.uiData.rewardPanelDelays = {0.1f, 0.1f, 0.1f};
        Settings().customSettings.slapData = data;

        RemoteSlapData& slap = Remote().remoteSlapData;
        slap.enabled = true;
        slap.remoteJoinData = {.resetMinute = 1440,
                               .adWatchCount = 1,
                               .iapEnergyDuration = 60,
                               .currencyCost = {.currency = "diamond", .amount = 5}};
        slap.leagueData.collections = {League("bronze", 0, {10, 20}), League("silver", 0, {40, 50}),
                                       League("gold", 99, {80, 90})};
        slap.leagueData.currencyCountWithProduct = 100;
        slap.leagueData.currencyCountWithoutProduct = 300;
        slap.damageData = {.timerDuration = 1, .damageModifiers = {{.id = "normal", .value = 1, .ratio = 1}}};
        EXPECT_TRUE(slap.Enabled());
        Build("SlapManager", [](engine::SceneObject& root) { root.AddComponent<SlapManager>(); });
        Step(2);
    }

    static SlapLeagueData League(std::string id, int day, std::vector<int> points) {
        SlapLeagueData league{
            .id = std::move(id), .requirementDay = day, .matchWinPoint = 15, .waitDurations = {0, 30, 120}};
        for (int p : points) league.fighters.push_back(SlapFighterData("F" + std::to_string(p), p));
        return league;
    }

    static SlapSaveData& Save() { return SlapManager::SlapSaveData(); }

    static void Advance(double minutes) { engine::WallClock::Advance(engine::TimeSpan::FromMinutes(minutes)); }

    void BuildEnergy() {
        Build("SlapHud", [](engine::SceneObject& root) {
            const auto canvas = content::kit::ScreenCanvas(root);
            content::Hud hud{canvas, content::kit::Column(canvas, "Features"), canvas, canvas};
            content::AddSlapEnergy(hud);
        });
        Step(3);
    }

    static bool Shown(std::string_view name) {
        const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
        return object && object->ActiveInHierarchy();
    }

    SlapData data;
};

TEST_F(SlapPanelsTest, EnergyPanelShowsTheWayInOrTheWaitAndClaims) {
    BuildEnergy();
    SlapEnergyButton::OnSlapEnergyButtonClicked.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(Shown("SlapReady")) << "a new player may always fight";
    EXPECT_FALSE(Shown("Claims"));

    SlapManager::PlayerMatchEnd(false);
    Step();
    EXPECT_FALSE(Shown("SlapReady"));
    EXPECT_TRUE(Shown("Claims"));
    EXPECT_EQ(engine::SceneObject::Find("SlapPanelTimer")->GetComponent<SlapEnergyTimer>()->timerText->Text(),
              "00:30:00");
    Advance(10);
    Step();
    EXPECT_EQ(SlapEnergyTimer::RemainingTime(), "00:20:00");
    EXPECT_NEAR(SlapEnergyTimer::RemainingRatio(), 1.0f / 3, 1e-3f);

    // An ad claim gives a ticket, which the next fight spends even though the wait is over by then.
    auto& utils = *engine::FindComponents<SlapUIUtilsContainer>(engine::Inactive::Include).front();
    utils.rewardAdButton->onAdComplete.Raise(false);
    EXPECT_EQ(Save().entryTicketCount, 0) << "a skipped ad claims nothing";
    utils.rewardAdButton->onAdComplete.Raise(true);
    Step();
    EXPECT_EQ(Save().entryTicketCount, 1);
    EXPECT_TRUE(Shown("SlapReady"));
    Advance(30);
    SlapManager::PlayerMatchEnd(true);
    EXPECT_EQ(Save().entryTicketCount, 0);
}

TEST_F(SlapPanelsTest, GemsAndTheEnergyProductBuyEntries) {
    BuildEnergy();
    SlapManager::PlayerMatchEnd(false);
    SlapEnergyButton::OnSlapEnergyButtonClicked.Raise();
    RunFor(0.5f);

    Earn(5, content::currencies::kDiamond);
    Tap(Named("SlapGems"));
    Step();
    EXPECT_EQ(Save().entryTicketCount, 1);
    EXPECT_EQ(Total(content::currencies::kDiamond), 0);
    Tap(Named("SlapGems"));  // Nothing left to pay with.
    Step();
    EXPECT_EQ(Save().entryTicketCount, 1);

    SlapManager::PlayerMatchEnd(false);
    Step();
    ASSERT_FALSE(Shown("PassRunning"));
    TapBuy(CardOn("SlapEnergy", content::products::kSlapEnergy));
    AnswerSheet();
    RunFor(0.1f);
    EXPECT_EQ(Save().entryTicketCount, 1);
    EXPECT_TRUE(SlapManager::IAPJoinReady());
    EXPECT_TRUE(Shown("PassRunning"));
    EXPECT_TRUE(Shown("SlapReady"));
}

/// The fight's controls over a bar whose left half is "weak" and right half "strong".
class SlapFightControlsTest : public SlapPanelsTest {
protected:
    SlapFightControlsTest() {
        Build("Fight", [this](engine::SceneObject& root) {
            const auto canvas = content::kit::ScreenCanvas(root);
            auto main = content::panels::FadePanel(canvas, "Main");
            auto ready = content::panels::FadePanel(canvas, "Ready");
            const auto button = content::kit::TextButton(main.body, "Fight", "PLAY");
            auto& fight = button.Object().AddComponent<SlapFightButton>();
            fight.button = *button;
            auto& bar = content::kit::Group(main.body, "Bar").Add<TimingBarUIHandlerSlapPowerType>();
            bar.rotateTarget = bar.GetTransform();
            bar.timingBar.rangeMapEntry = {{-1, 0, "weak"}, {0, 1, "strong"}};
            auto& ui = root.AddComponent<SlapFightUIHandler>();
            ui.mainPanel = *main;
            ui.readyPanel = *ready;
            ui.readyText = button.label;
            ui.timingBar = bar;
            ui.fightButton = fight;
            handler = ui;
        });
        Step(2);
        SlapFightUIHandler::OnDealDamageCalled.Add([this](const std::string& type) { slaps.push_back(type); });
        SlapFightUIHandler::OnReady.Add([this] { ++readies; });
        SlapFightHandler::OnInitialized.Raise();
        RunFor(0.5f);
    }

    engine::Ref<SlapFightUIHandler> handler;
    std::vector<std::string> slaps;
    int readies = 0;
};

TEST_F(SlapFightControlsTest, PlayThenSlapGivesTheSegmentUnderThePointer) {
    Tap(Named("Fight"));
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(handler->readyText->Text(), "SLAP");
    RunFor(0.25f);  // The pointer is a quarter of the way from the left end.
    SlapFightButton::OnSlapFightClick.Raise();
    ASSERT_EQ(slaps, std::vector<std::string>{"weak"});

    SlapFightHandler::OnPlayerTurnCalled.Raise();
    RunFor(0.75f);
    SlapFightButton::OnSlapFightClick.Raise();
    EXPECT_EQ(slaps, (std::vector<std::string>{"weak", "strong"}));
}

TEST_F(SlapFightControlsTest, PressesWhileTheMainPanelIsAwayAreIgnored) {
    SlapFightButton::OnSlapFightClick.Raise();
    RunFor(0.3f);
    SlapFightButton::OnSlapFightClick.Raise();
    // A second tap as the panel starts to hide, and one while it is away.
    SlapFightButton::OnSlapFightClick.Raise();
    RunFor(1);
    SlapFightButton::OnSlapFightClick.Raise();
    EXPECT_EQ(slaps.size(), 1u);
    EXPECT_EQ(readies, 1);
}

/// A player who leads every league, with the prize tool and the currency it comes with.
class SlapPrizeTest : public SlapPanelsTest {
protected:
    SlapPrizeTest() {
        Persist().SetDayCountA(100);
        Save().leaguePoint = 200;
        Build("Prize", [](engine::SceneObject& root) {
            const auto canvas = content::kit::ScreenCanvas(root);
            auto panel = content::panels::FadePanel(canvas, "PrizePanel");
            auto& granter = root.AddComponent<SlapRewardGranter>();
            granter.productItem = content::products::Get(content::products::kSlapPrize);
            granter.currency = content::currencies::Get(content::currencies::kGold);
            granter.upgradeData = engine::Assets::Create<UpgradeData>("PrizeToolUpgrade");
            auto& id = engine::Assets::Create<IdHolder>("PrizeToolId");
            id.id = "prize_tool";
            granter.upgradeData->baseIdContainer.upgradeID = id;
            auto& prize = root.AddComponent<SlapRewardPanel>();
            prize.panel = *panel;
            prize.rewardGranter = granter;
        });
        Step(2);
    }
};

TEST_F(SlapPrizeTest, IsPaidOnceAndNeverAgainAfterARestart) {
    ASSERT_TRUE(SlapManager::CanClaimReward());
    const int gold = Total(content::currencies::kGold);
    SlapFighterContainer::OnPlayerMatchEnd.Raise(true);
    RunFor(4);
    EXPECT_TRUE(Save().isRewardClaimed);
    EXPECT_EQ(Total(content::currencies::kGold), gold + 100);
    EXPECT_EQ(Persist().CurrentEquippedToolId(), "prize_tool");
    EXPECT_TRUE(content::products::Get(content::products::kSlapPrize).AnyPurchased());

    SlapFighterContainer::OnPlayerMatchEnd.Raise(true);
    RunFor(4);
    EXPECT_EQ(Total(content::currencies::kGold), gold + 100);

    // What reached the disk holds the claim.
    engine::Destroy(*PersistManager::Instance());
    Step();
    Spawn<PersistManager>();
    Step();
    EXPECT_TRUE(Persist().SlapSaveData().isRewardClaimed);
}

}  // namespace
}  // namespace game
