#include "content/characters/mine_tools.h"
#include "content/screens/hud.h"
#include "content/screens/panels.h"
#include "content/screens/slap_energy_screen.h"
#include "content/screens/slap_screens.h"
#include "content/shop/mine_tool_products.h"
#include "engine/data/date_time.h"
#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "engine/world/scene.h"
#include "foundation/ids/id_holder.h"
#include "idle/upgrades/upgrade_data.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_data.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_fight_handler.h"
#include "minigames/slap/slap_fight_ui.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_league_board.h"
#include "minigames/slap/slap_manager.h"
#include "minigames/slap/slap_match_end.h"
#include "minigames/slap/slap_tournament_panel.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/effects/activity_effect.h"
#include "presentation/scene/timing_bar.h"
#include "presentation/ui/fade_panel.h"
#include "presentation/ui/toggleable_panel.h"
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
        for (const char* id : {"bronze", "silver", "gold"}) {
            data.leagueReferences[id] = content::slap_screens::LeagueArt(id, content::palette::kOrange, "medal");
        }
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

    /// The slap ring's screens, as the level builds them.
    void BuildScreens() {
        engine::Scenes::Register("SlapScreens", [](engine::Scene& scene) {
            content::slap_screens::Add(scene, {.upgradeIds = {"player_power", "player_stamina"},
                                               .prizeProduct = content::products::kCrystalPickaxe,
                                               .prizeTool = content::mine_tools::kCrystalPickaxe});
        });
        engine::Scenes::LoadNow("SlapScreens", engine::LoadMode::Additive);
        Step(3);
    }

    /// Whether the one panel of this kind is showing, or on its way in.
    template <class Panel>
    static bool IsUp() {
        return engine::FindComponents<Panel>(engine::Inactive::Include).front()->panel->IsShowing();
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
    // The HUD button's tag says so too, where a wait would read as a clock at zero.
    const auto timers = engine::FindComponents<SlapEnergyTimer>(engine::Inactive::Include);
    const auto tagged = std::ranges::find_if(timers, [](const auto& timer) { return bool(timer->readyActivity); });
    ASSERT_NE(tagged, timers.end());
    SlapEnergyTimer& tag = **tagged;
    const engine::SceneObject& tagTime = tag.timerText->GetObject();
    const engine::SceneObject& tagFree = *tag.readyActivity->objectToggle.enabled.front();
    EXPECT_TRUE(tagFree.ActiveSelf());
    EXPECT_FALSE(tagTime.ActiveSelf());

    SlapManager::PlayerMatchEnd(false);
    Step();
    EXPECT_FALSE(Shown("SlapReady"));
    EXPECT_TRUE(Shown("Claims"));
    // The button waits for its day and level, hidden, so the tag is not on the frame here.
    tag.UpdateData();
    EXPECT_FALSE(tagFree.ActiveSelf());
    EXPECT_TRUE(tagTime.ActiveSelf());
    EXPECT_EQ(tag.timerText->Text(), "00:30:00");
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
    EXPECT_FALSE(Shown("Claims")) << "the way in stands where the claims were";

    SlapManager::PlayerMatchEnd(false);
    Step();
    EXPECT_EQ(Save().entryTicketCount, 0);
    Tap(Named("SlapGems"));  // Nothing left to pay with.
    Step();
    EXPECT_EQ(Save().entryTicketCount, 0);

    ASSERT_FALSE(Shown("PassRunning"));
    TapBuy(CardOn("SlapEnergy", content::products::kSlapEnergy));
    AnswerSheet();
    RunFor(0.1f);
    EXPECT_EQ(Save().entryTicketCount, 1);
    EXPECT_TRUE(SlapManager::IAPJoinReady());
    EXPECT_TRUE(Shown("PassRunning"));
    EXPECT_TRUE(Shown("SlapReady"));
}

/// The fight's controls, on a bar that is weak at its ends and normal a little further in.
class SlapFightControlsTest : public SlapPanelsTest {
protected:
    SlapFightControlsTest() {
        BuildScreens();
        _slapped =
            SlapFightUIHandler::OnDealDamageCalled.Add([this](const std::string& type) { slaps.push_back(type); });
        _ready = SlapFightUIHandler::OnReady.Add([this] { ++readies; });
        SlapFightHandler::OnInitialized.Raise();
        RunFor(0.5f);
    }
    ~SlapFightControlsTest() override {
        SlapFightUIHandler::OnDealDamageCalled.Remove(_slapped);
        SlapFightUIHandler::OnReady.Remove(_ready);
    }

    std::vector<std::string> slaps;
    int readies = 0;

private:
    engine::ListenerId _slapped, _ready;
};

TEST_F(SlapFightControlsTest, PlayThenSlapGivesTheSegmentUnderThePointer) {
    EXPECT_TRUE(Shown("SlapUpgrades"));
    EXPECT_FALSE(Shown("PowerBar"));
    Tap(Named("SlapFight"));
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(Named("SlapFight").GetComponentInChildren<engine::Label>()->Text(), "SLAP");
    RunFor(0.33f);  // Over a third of the sweep from the right end, past the first press's lock.
    EXPECT_FALSE(engine::FindComponents<SlapFightUpgradeHandler>().front()->panel->IsShowing())
        << "the upgrades make way for the bar";
    ASSERT_TRUE(Shown("PowerBar"));
    Tap(Named("SlapFight"));
    ASSERT_EQ(slaps, std::vector<std::string>{"normal"});

    SlapFightHandler::OnPlayerTurnCalled.Raise();
    RunFor(0.83f);  // Near the left end.
    Tap(Named("SlapFight"));
    EXPECT_EQ(slaps, (std::vector<std::string>{"normal", "weak"}));
    EXPECT_EQ(readies, 1);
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

// The visit's first PLAY shuts the button for a moment, so that a double tap does not slap at once; no later match
// does.
TEST_F(SlapFightControlsTest, TheVisitsFirstPlayLocksTheButtonBriefly) {
    engine::Button& button = *Named("SlapFight").GetComponent<engine::Button>();
    Tap(Named("SlapFight"));
    EXPECT_FALSE(button.Interactable());
    RunFor(0.2f);
    Tap(Named("SlapFight"));
    EXPECT_TRUE(slaps.empty()) << "swallowed by the lock";
    RunFor(0.2f);
    EXPECT_TRUE(button.Interactable());

    SlapContainerInitializer::InvokeResetCalled();
    SlapFightHandler::OnInitialized.Raise();
    RunFor(0.5f);
    Tap(Named("SlapFight"));
    EXPECT_EQ(readies, 2);
    EXPECT_TRUE(button.Interactable()) << "the lock is for the first press of a visit only";
}

/// The board after wins: bronze's opponents have 10 and 20 points.
class SlapBoardTest : public SlapPanelsTest {
protected:
    SlapBoardTest() { BuildScreens(); }

    static engine::SceneObject& Board() { return Named("WinBoard"); }

    /// The rows' names from the top, with their ranks.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const engine::Transform* row : Board().GetTransform().Find("Rows")->Children()) {
            if (!row->GetObject().ActiveSelf()) continue;
            const auto& container = *row->GetObject().GetComponent<SlapPlayerContainer>();
            rows.push_back(fmt::format("{} {}", container.Rank(), container.refs.nameText->Text()));
        }
        return rows;
    }

    static float LookY(std::string_view name) {
        for (const engine::Transform* row : Board().GetTransform().Find("Rows")->Children()) {
            const auto& container = *row->GetObject().GetComponent<SlapPlayerContainer>();
            if (container.refs.nameText->Text() == name)
                return container.moveFromPoint->GetTransform().LocalPosition().y;
        }
        return NAN;
    }

    void Win() {
        SlapFighterContainer::OnPlayerMatchEnd.Raise(true);
        RunFor(3);
        ASSERT_TRUE(RunUntil([] { return IsUp<SlapWinPanel>(); }));
        Step(2);
    }
};

TEST_F(SlapBoardTest, ThePlayerMovesUpPastTheRowHeOvertook) {
    Win();
    EXPECT_EQ(Save().leaguePoint, 15);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 F20", "2 PLAYER (YOU)", "3 F10"}));
    // Each of the two rows sets out from the other's place and slides home.
    EXPECT_LT(LookY("PLAYER (YOU)"), -40);
    EXPECT_GT(LookY("F10"), 40);
    EXPECT_NEAR(LookY("F20"), 0, 0.01f);
    RunFor(1.1f);
    EXPECT_NEAR(LookY("PLAYER (YOU)"), 0, 0.01f);
    EXPECT_NEAR(LookY("F10"), 0, 0.01f);
    Tap(Named("SlapContinue"));
    EXPECT_FALSE(Named("SlapContinue").GetComponent<engine::Button>()->Interactable());
}

TEST_F(SlapBoardTest, AWinThatCompletesTheLeagueBringsTheNextLeaguesOpponents) {
    Save().leaguePoint = 10;
    Win();
    EXPECT_EQ(Save().leaguePoint, 25);
    // Last of the new league: nobody to swap with.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 F50", "2 F40", "3 PLAYER (YOU)"}));
    EXPECT_EQ(Named("WinBoard").GetComponentInChildren<engine::Label>()->Text(), "silver");
    EXPECT_NEAR(LookY("PLAYER (YOU)"), 0, 0.01f);
}

TEST_F(SlapBoardTest, EachLeaguePanelShowsWhereThePlayerStands) {
    struct Case {
        int points, day;
        std::vector<std::string> looks;
    };
    // The gold league asks for day 99: the list shows it locked on that very day, by the level's own counter.
    for (const Case& each :
         {Case{0, 1, {"Hided", "Idle", "Locked"}}, Case{60, 1, {"Completed", "Hided", "Locked"}},
          Case{0, 99, {"Hided", "Idle", "Locked"}}, Case{60, 100, {"Completed", "Completed", "Hided"}}}) {
        Save().leaguePoint = each.points;
        Persist().SetDayCountA(each.day);
        SlapManager::OnDataUpdated.Raise();
        std::vector<std::string> looks;
        for (const auto& league : engine::FindComponents<SlapLeaguePanel>(engine::Inactive::Include)) {
            looks.push_back(league->State());
            EXPECT_EQ(league->GetObject().ActiveSelf(), league->State() != SlapLeaguePanel::kHided);
            if (league->State() == SlapLeaguePanel::kHided) {
                const auto& tournament =
                    *engine::FindComponents<SlapTournamentPanel>(engine::Inactive::Include).front();
                EXPECT_EQ(tournament.fighterPanel->GetTransform().SiblingIndex(), league->parentIndex);
            }
        }
        EXPECT_EQ(looks, each.looks) << each.points << " points on day " << each.day;
    }
}

// A remote section without leagues switches the fights off, but the ring's screens and the queries behind them may
// still be asked before they go: they answer for an empty league rather than fail.
TEST_F(SlapPanelsTest, WithoutLeaguesTheScreensAndQueriesFindAnEmptyLeague) {
    Remote().remoteSlapData.leagueData.collections.clear();
    ASSERT_FALSE(Remote().remoteSlapData.Enabled());
    const SlapLeagueDataCollection& leagues = Remote().remoteSlapData.leagueData;
    EXPECT_EQ(leagues.CurrentLeague().id, "");
    EXPECT_EQ(leagues.CurrentLeague().GetFighterData().name, "");
    EXPECT_EQ(SlapManager::CurrentWaitDuration(), 0);
    EXPECT_EQ(SlapManager::GetCurrentRank(), 1);

    BuildScreens();
    SlapManager::OnDataUpdated.Raise();
    const auto& board = *engine::FindComponents<SlapTournamentPanel>(engine::Inactive::Include).front()->fighterPanel;
    ASSERT_EQ(board.recycler.Items().size(), 1u) << "only the player's row";
    EXPECT_EQ(board.playerContainer->refs.nameText->Text(), "PLAYER (YOU)");
}

/// A player who leads every league, with the prize tool and the gold it comes with.
class SlapPrizeTest : public SlapPanelsTest {
protected:
    SlapPrizeTest() {
        Persist().SetDayCountA(100);
        Save().leaguePoint = 200;
        // The way back out comes long after what is tested here.
        Settings().customSettings.slapData->uiData.rewardPanelDelays = {0.1f, 0.1f, 60};
        BuildScreens();
    }
};

TEST_F(SlapPrizeTest, IsPaidOnceAndNeverAgainAfterARestart) {
    ASSERT_TRUE(SlapManager::CanClaimReward());
    const int gold = Total(content::currencies::kGold);
    SlapFighterContainer::OnPlayerMatchEnd.Raise(true);
    RunFor(3.05f);
    EXPECT_FALSE(Shown("WinButtons")) << "the prize takes the player out";
    RunFor(0.5f);
    EXPECT_TRUE(IsUp<SlapRewardPanel>());
    EXPECT_FALSE(IsUp<SlapWinPanel>()) << "the prize takes the win panel's place";
    EXPECT_TRUE(Save().isRewardClaimed);
    EXPECT_EQ(Total(content::currencies::kGold), gold + 100);
    EXPECT_EQ(Persist().CurrentEquippedToolId(), content::mine_tools::kCrystalPickaxe);
    EXPECT_TRUE(content::products::Get(content::products::kCrystalPickaxe).AnyPurchased());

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

// A champion who owns the prize tool already is paid the larger purse instead, and keeps the tool he has on.
TEST_F(SlapPrizeTest, AHeldToolIsNotGivenAgainAndTheLargerPurseIsPaid) {
    const IAPProductItem& tool = content::products::Get(content::products::kCrystalPickaxe);
    tool.Earn();
    Persist().SetCurrentEquippedToolId(content::mine_tools::kGoldPickaxe);
    const int gold = Total(content::currencies::kGold);
    SlapFighterContainer::OnPlayerMatchEnd.Raise(true);
    RunFor(3.5f);
    ASSERT_TRUE(IsUp<SlapRewardPanel>());
    EXPECT_TRUE(Shown("AlreadyYours"));
    EXPECT_EQ(engine::FindComponent<SlapRewardGranter>()->currencyText->Text(), "300");
    EXPECT_TRUE(Save().isRewardClaimed);
    EXPECT_EQ(Total(content::currencies::kGold), gold + 300);
    EXPECT_EQ(Persist().CurrentEquippedToolId(), content::mine_tools::kGoldPickaxe);
}

/// Every panel of the ring at the sizes of phones and tablets, with its buttons in reach. Set SHOTS to a folder to
/// look at them.
class SlapScreensLookTest : public SlapPanelsTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    SlapScreensLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {
        Step();
        // The prize's way back out comes after the pictures.
        Settings().customSettings.slapData->uiData.rewardPanelDelays = {0.1f, 0.1f, 60};
        BuildScreens();
    }

    void Shot(std::string_view name) {
        Step();
        if (const char* folder = std::getenv("SHOTS")) {
            window.GetGraphics().Capture().SavePng(
                fmt::format("{}/slap_{}_{}x{}.png", folder, name, GetParam().x, GetParam().y));
        }
    }

    static void ExpectInReach(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
            EXPECT_TRUE(object && engine::ui::TouchPointOf(*object)) << name << " cannot be tapped";
        }
    }

    engine::Window window;
};

TEST_P(SlapScreensLookTest, EveryPanelFitsTheScreen) {
    SlapFightHandler::OnInitialized.Raise();
    RunFor(0.5f);
    Shot("fight");
    ExpectInReach({"SlapFight", "SlapExit", "SlapLeagues", "Buy"});

    Tap(Named("SlapLeagues"));
    RunFor(1.2f);
    Shot("tournament");
    ExpectInReach({"CloseButton"});
    Tap(engine::FindComponents<SlapTournamentPanel>()
            .front()
            ->panel->GetObject()
            .GetTransform()
            .Find("Content/Header/CloseButton")
            ->GetObject());
    RunFor(0.6f);

    Tap(Named("SlapFight"));
    RunFor(0.4f);
    Shot("power_bar");

    SlapFighterContainer::OnPlayerMatchEnd.Raise(true);
    RunFor(4.3f);
    Shot("win");
    ExpectInReach({"SlapContinue"});

    SlapContainerInitializer::InvokeResetCalled();
    SlapFighterContainer::OnPlayerMatchEnd.Raise(false);
    RunFor(3.6f);
    Shot("lose");
    ExpectInReach({"SlapLeave", "SlapAd", "SlapGems"});

    SlapContainerInitializer::InvokeResetCalled();
    Persist().SetDayCountA(100);
    Save().leaguePoint = 200;
    SlapFighterContainer::OnPlayerMatchEnd.Raise(true);
    RunFor(3.6f);
    Shot("prize");
    EXPECT_TRUE(IsUp<SlapRewardPanel>());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlapScreensLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{540, 1260},
                                         engine::Vector2{768, 1024}));

}  // namespace
}  // namespace game
