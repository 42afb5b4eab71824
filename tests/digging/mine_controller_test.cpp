/*
 * Tests digging from the click to its effects: the digger is clicked, simulated time runs, and
 * results are read from events, block health, the player's pose and the saved tool. The fixture
 * puts the player in a mine and subscribes to the digger, so swings and blows become time stamps
 * while the latest power and stamina land in fields. A test therefore sets up its blocks and stats
 * before it clicks. The later tests follow the tool in the player's hand as it is saved, bought,
 * swapped or dropped.
 */
#include "content/characters/mine_tools.h"
#include "digging/mining/mine_tool.h"
#include "digging/mining/mining_follower.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "firstplay/devtools/hack.h"
#include "idle/economy/idle_persist_data.h"
#include "shop/products/iap_shop_product.h"
#include "support/mine_test.h"

namespace game {
namespace {

using engine::Time;
using engine::Vector3;
using support::IsAt;
using testing::ElementsAre;

class MineControllerTest : public support::MineTest {
protected:
    static constexpr float kX = -4;
    // Far more health than the blows of a test take, so a block stands until it is destroyed or
    // given a lower value.
    static constexpr int kUnbreakable = 100000;

    MineControllerTest() {
        StartDiggingAt({kX, kFloor, kZ});
        // A swing is stamped at its start and a blow when its damage is dealt, so hits[0] -
        // swings[0] is the wind-up and the vector's size is the count.
        Digger().onMineStarted.Add(this, [this] { swings.push_back(Time::Now()); });
        Digger().onDealDamage.Add(this, [this] { hits.push_back(Time::Now()); });
        MineController::OnPowerChanged.Add(this, [this](float value, float) { power = value; });
        MineController::OnStaminaUpdated.Add(this, [this](float value, float) { stamina = value; });
    }

    /// A small block, so far from the controller.
    Block& BlockAt(float x, float y, int priority = 0, int health = kUnbreakable) {
        // The offset counts from where the digger stands at the call, so a block added after the
        // player has moved lands elsewhere.
        return AddBlock(Digger().GetTransform().Position() + Vector3(x, y, 0), Vector3(0.2f), health, priority);
    }

    static void SetStats(float mineSpeed, float maxStamina) {
        // A copy is changed and handed to the digger, so the player's own data still holds the
        // base speed.
        CharacterPersistData stats = Player().PersistData();
        stats.mineSpeed = mineSpeed;
        stats.stamina = maxStamina;
        Digger().GetPersistData(stats);
    }

    static PlayerToolHandler& Tools() { return *Player().toolHandler; }
    static void SaveToolId(const std::string& id) { PersistManager::Instance()->SetCurrentEquippedToolId(id); }

    std::vector<double> swings, hits;
    float power = 0;
    float stamina = 0;
};

TEST_F(MineControllerTest, TheTargetIsTheNearestOfTheHighestPriorityAndNeverANegativeOne) {
    // Runs a second after reading the target, so that the swing is over before the next click. An
    // id of 0 stands for no target.
    const auto target = [this] {
        Digger().OnClick();
        const engine::Ref<Block> block = Digger().CurrentBlock();
        RunFor(1);
        return block ? block->id : 0;
    };
    // At 0.6 this block stays the closest horizontally throughout, yet its priority of -1 keeps it
    // from being chosen even when it is alone.
    BlockAt(0.6f, 0, -1);
    EXPECT_EQ(target(), 0);
    BlockAt(1, 0);
    const int nearer = BlockAt(-0.7f, 0).id;
    EXPECT_EQ(target(), nearer);
    EXPECT_THAT(Player().GetTransform().Forward(), IsAt(-1, 0, 0, 0.01f));
    // About 1.14 away, farther than the block at 0.7, but priority 1 goes before distance. It lies
    // towards +x, which the digger calls Left.
    const int urgent = BlockAt(1.1f, 0.3f, 1).id;
    EXPECT_EQ(target(), urgent);
    EXPECT_EQ(Digger().mineDirection, LookDirection::Left);
}

TEST_F(MineControllerTest, NoSwingStartsAtABlockAboveButAsideOrWhileDiggingIsBarred) {
    // With a minimum of 0.5 the height of 0.9 counts as up, and 0.7 to the side is too far for an
    // upward swing. With a minimum of 1 the same block no longer counts as up.
    BlockAt(0.7f, 0.9f);
    Settings().miningSettings.minimumUpDistance = 0.5f;
    Digger().OnClick();
    EXPECT_EQ(Digger().mineDirection, LookDirection::Up);

    Settings().miningSettings.minimumUpDistance = 1;
    SetFlag("caught", true);
    Digger().OnClick();
    SetFlag("caught", false);
    Digger().DisableRoutine();
    // Fails if either earlier click started a swing, as swings is not cleared. The two waits
    // together place the end of the bar between 1.9 and 2.1 s after DisableRoutine.
    EXPECT_FALSE(DigUntil([this] { return !swings.empty(); }, 1.9f));
    EXPECT_TRUE(DigUntil([this] { return !swings.empty(); }, 0.2f));
}

TEST_F(MineControllerTest, MineSpeedShortensTheSwingButNotTheRecoveryAndALateTapIsRemembered) {
    Block& block = BlockAt(-0.8f, 0);
    // Wind-up 0.6 s and recovery 0.3 s. Speed 1.5 divides the first only: 0.6 / 1.5 = 0.4 s to the
    // blow, then the full 0.3 s, so the next swing can start at 0.7 s.
    for (MineAnimationPair& pair : Tools().currentTool->mineToolItem->pairs) pair = {pair.direction, 0.6f, 0.3f};
    Settings().miningSettings.mineActionQueue = 0.45f;
    SetStats(1.5f, 100);
    Digger().SetDamage(7);

    Digger().OnClick();
    EXPECT_TRUE(Player().IsMovementDisabled());
    RunFor(0.35f);
    // Tapped at 0.35 s, this waits 0.35 s for the next start, within the 0.45 s queue. The third
    // tap would have to wait about 0.7 s, so it lapses and two blows of 7 take 14 health.
    Digger().OnClick();
    ASSERT_TRUE(RunUntil([this] { return swings.size() == 2; }));
    // This one is forgotten before the next swing could start.
    Digger().OnClick();
    RunFor(2);

    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0] - swings[0], 0.4, 0.02);
    EXPECT_NEAR(swings[1] - hits[0], 0.3, 0.04);
    EXPECT_EQ(block.CurrentHealth(), kUnbreakable - 14);
    EXPECT_FALSE(Player().IsMovementDisabled());
}

TEST_F(MineControllerTest, ATargetThatVanishesTakesNoHitAndHitSoundsTakeTurns) {
    std::vector<std::string> heard;
    engine::Audio::OnStarted().Add(&Digger(), [&](const auto& sound) {
        if (sound.clip.starts_with("pickaxe")) heard.push_back(sound.clip);
    });
    Block& block = BlockAt(-0.8f, 0);
    ASSERT_TRUE(DigUntil([this] { return swings.size() == 4; }));
    // The fourth swing has begun but its blow has not landed. It deals no damage, yet its sound is
    // heard, which gives four sounds for three hits and shows the clips starting over after the
    // third.
    engine::Destroy(block.GetObject());
    RunFor(1);

    EXPECT_EQ(hits.size(), 3u);
    EXPECT_THAT(heard, ElementsAre("pickaxe_1", "pickaxe_2", "pickaxe_3", "pickaxe_1"));
}

TEST_F(MineControllerTest, TheBlowThatBreaksABlockIsReportedAndThePlayerStepsIntoItsPlace) {
    // One point of health, so the first blow breaks it and the player should end one unit to the
    // left, free to move.
    BlockAt(-1, 0, 0, 1);
    Digger().OnClick();
    RunFor(1);

    EXPECT_EQ(hits.size(), 1u);
    EXPECT_THAT(Feet(), IsAt(kX - 1, kFloor, kZ, 0.05f));
    EXPECT_FALSE(Player().IsMovementDisabled());
}

TEST_F(MineControllerTest, StaminaDrainsByTheUnboostedSpeedAndARestRefillsIt) {
    BlockAt(-0.8f, 0);
    // Taken before SetStats, as the base speed is what drains stamina: 3 * drain lasts 3 s. At the
    // boosted 5 * drain it would last 0.6 s.
    const float drain = Player().PersistData().mineSpeed;
    SetStats(5 * drain, 3 * drain);
    const double start = Time::Now();

    ASSERT_TRUE(DigUntil([] { return !Digger().HasEnoughStamina(); }));
    EXPECT_NEAR(Time::Now() - start, 3, 0.05);
    EXPECT_TRUE(Digger().isSweating);

    ASSERT_TRUE(DigUntil([] { return Digger().HasEnoughStamina(); }));
    EXPECT_NEAR(Time::Now() - start, 3.625, 0.12);
    // Sweating ends a step later than the stamina check turns true.
    Step();
    EXPECT_FALSE(Digger().isSweating);
}

TEST_F(MineControllerTest, LeavingTheMineDuringARestGivesTheDigButtonBack) {
    BlockAt(-0.8f, 0);
    bool buttonWorks = true;
    MineController::OnStaminaDepleted.Add(&Digger(), [&] { buttonWorks = false; });
    MineController::OnStaminaReCharged.Add(&Digger(), [&] { buttonWorks = true; });
    Digger().OnClick();
    ASSERT_TRUE(RunUntil([&] { return !buttonWorks; }));

    // Mining ends in mid-rest. The recharge event must still come, or a button that listens to the
    // pair would stay off.
    Player().EnableMining(false, false);

    EXPECT_TRUE(buttonWorks);
    EXPECT_EQ(power, Player().Power());
}

TEST_F(MineControllerTest, EachSwingSpendsItsDamageInPowerDownToNothing) {
    BlockAt(-0.8f, 0);
    Player().SetPower(12);
    // Only the whole part of 7.9 is spent: 12 - 7 = 5, then 0 and not -2, and an empty store still
    // lets the third blow land.
    Digger().SetValues({{"player_mine_damage", {.id = "", .value = 7.9f}}});
    std::vector<float> left;
    // The first reading is 5, so the spending is announced before this listener hears of the blow.
    Digger().onDealDamage.Add(this, [&] { left.push_back(power); });
    ASSERT_TRUE(DigUntil([&] { return left.size() == 3; }));

    Hack::OnInfinitePowerClicked.Raise();
    SetStats(1, 100);
    ASSERT_TRUE(DigUntil([&] { return left.size() == 4; }));
    EXPECT_THAT(left, ElementsAre(5, 0, 0, 12));
}

TEST_F(MineControllerTest, TheSavedToolIsHeldOnlyWhileDiggingAndARewardsToolIsHandedBack) {
    const engine::Ref<MineTool> starter = Tools().currentTool;
    content::mine_tools::Get("tool_twin_pickaxes").duelWieldingSize = 0.6f;
    // Saving an id equips the tool at once, and the collider takes the tool's own radius along
    // with it.
    SaveToolId("tool_twin_pickaxes");
    EXPECT_EQ(Player().capsuleCollider->Radius(), 0.6f);
    const engine::Ref<MineTool> twin = Tools().currentTool;
    EXPECT_FALSE(starter->parent->ActiveSelf());
    EXPECT_TRUE(twin->dualWieldingProps.at(0)->GetObject().ActiveInHierarchy());
    EXPECT_EQ(Tools().GetPair(LookDirection::Up, true), &Tools().ladderAnim);
    EXPECT_GT(Digger().GetDamage(), 10);

    Tools().EquipById(content::mine_tools::kGoldPickaxe);
    // While disabled is set, equipping the starter has no effect. The previous tool is kept apart
    // from the saved id: gold has been saved by now, yet the twin pickaxes come back.
    Tools().disabled = true;
    SaveToolId(content::mine_tools::kGoldPickaxe);
    Tools().EquipMineTool(starter);
    EXPECT_EQ(Tools().currentTool->Id(), content::mine_tools::kGoldPickaxe);
    Tools().disabled = false;
    Tools().EquipPreviousMineTool();
    EXPECT_EQ(Tools().currentTool, twin);

    // An unknown id leaves the tool in hand as it is. When a scene loads, the next test shows, it
    // is replaced by the starter and the save is corrected.
    SaveToolId("spoon");
    EXPECT_EQ(Tools().currentTool, twin);
    Player().EnableMining(false, false);
    EXPECT_FALSE(twin->props.at(0)->GetObject().ActiveInHierarchy());
    EXPECT_EQ(Player().capsuleCollider->Radius(), 0.5f);
}

TEST_F(MineControllerTest, ASavedToolThatNoLongerExistsGivesWayToTheStarter) {
    SaveToolId("spoon");
    GoTo(SceneType::Dig);
    RunFor(1);

    EXPECT_EQ(Tools().currentTool->Id(), content::mine_tools::kStarter);
    EXPECT_EQ(PersistManager::Instance()->CurrentEquippedToolId(), content::mine_tools::kStarter);
}

TEST_F(MineControllerTest, ABoughtDrillIsEquippedAndADroppedOneReturnsToTheHand) {
    auto& product = engine::SceneObject::Create("Card", false).AddComponent<IAPShopProduct>();
    product.item = engine::Assets::Create<IAPProductItem>("DrillOffer");
    // The purchase finds its tool through this pairing, so the product must carry the same item.
    Tools().toolProductPairs = {{product.item, content::mine_tools::Get("tool_drill")}};
    Tools().OnPurchased(product);
    ASSERT_EQ(Tools().currentTool->Id(), "tool_drill");

    const engine::Transform& drill = Tools().currentTool->props.at(0)->GetTransform();
    // Physics takes the drill out of the hand: it has no parent and lies near the floor until
    // ResetTool brings it back, which is given half a second.
    Tools().currentTool->SetPhysicState(true);
    RunFor(2);
    EXPECT_NEAR(drill.Position().y, kFloor, 0.45f);
    EXPECT_FALSE(drill.Parent());
    Tools().ResetTool();
    RunFor(0.5f);
    EXPECT_THAT(drill.Position(), support::IsNear(Tools().RightHandPosition(), 0.01f));
}

TEST_F(MineControllerTest, TheFollowerKeepsToItsHeightsAndThePlayerToThePlaneOfTheBlocks) {
    Player().miningFollower->limitY = {-4, -3};
    // Starts 0.2 off the blocks' plane. The follower ends on the plane, at the player's x but at
    // -4, the lower of its height limits.
    Player().GetTransform().SetPosition({kX - 2, kFloor, kZ - 0.2f});
    RunFor(2);

    EXPECT_THAT(Player().miningFollower->GetTransform().Position(), IsAt(kX - 2, -4, kZ, 0.01f));
}

}  // namespace
}  // namespace game
