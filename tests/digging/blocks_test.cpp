/*
 * Checks how blocks behave from preparation through damage and destruction to rewards and reset.
 * The fixture builds the settings, particles, pools and player that blocks rely on, and collects
 * the ids of broken blocks in one shared list. Most tests create a kind of block, start a block of
 * it, strike it, and then advance simulated time before looking at pieces, sounds or totals.
 * Remote settings have to be in place before the blocks that read them are made. The last two
 * tests work on whole rows of blocks, where a block's position in the row decides what it becomes.
 */
#include "content/art/sounds.h"
#include "content/layers.h"
#include "content/scenes/level_data.h"
#include "content/templates/treasure.h"
#include "digging/blocks/block.h"
#include "digging/blocks/block_data_replacer.h"
#include "digging/blocks/block_health_visualizer.h"
#include "digging/blocks/block_reference_handler.h"
#include "digging/blocks/cage_currency.h"
#include "digging/blocks/diamond.h"
#include "digging/blocks/gold_piece.h"
#include "digging/level/prison_level.h"
#include "engine/physics/collider.h"
#include "engine/physics/fracture.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/levels/level_references.h"
#include "foundation/pooling/object_pools.h"
#include "support/economy_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

class Blocks : public support::EconomyTest {
protected:
    // Member initializers run first, so the rock kind and the player already exist here. Block
    // settings go back to their defaults before a test changes them, and the player stands 4 units
    // along x, which is where gold and diamonds are expected to arrive.
    Blocks() {
        Settings().blockSettings = {};
        content::layers::Install();
        Build("LevelData", content::AddLevelData);
        Spawn<ObjectPools>();
        Build("Particles", content::AddParticleManager);
        Spawn<LevelReferences>([this](LevelReferences& references) {
            references.SetEnabled(false);
            references.playerTransform = references.playerFollower = player;
        });
        player.SetPosition({4, 0, 0});
        // Keeps the order of destruction as well as the fact of it, since the cage test expects
        // the cage's id ahead of its part's.
        Block::onBlockDestroyed.Add([this](Block& block) { broken.push_back(block.id); });
    }

    // The same string serves as local and remote id, so remote JSON in these tests can address a
    // kind by the name given here.
    static BlockData& Kind(const std::string& id, int health) {
        auto& kind = engine::Assets::Create<BlockData>(id);
        kind.id = kind.remoteId = id;
        kind.defaultHealth.health = health;
        kind.material = engine::MakeLitMaterial();
        kind.destroySound = content::SoundClip("block_burst");
        return kind;
    }

    // A kind that depends on remote currency settings: without them its block reports the rock
    // kind as its data. Only the main cage has cageBlock set.
    BlockData& CageKind(bool isMain) {
        BlockData& kind = Kind("cage", 50);
        kind.hasDependency = kind.customVisualize = true;
        kind.dependencyBlockData = rock;
        kind.cageBlock = isMain;
        kind.blockHealthVisualizer = content::treasure::Cage(50);
        return kind;
    }

    Block& AddBlock(SceneObject& object, BlockData& kind) {
        object.AddComponent<engine::MeshRenderer>().mesh = engine::MakeBoxMesh();
        auto& block = object.AddComponent<Block>();
        block.data = kind;
        block.optimized = block.selfInit = true;
        // Ids count up from 0 within each test, in order of creation. The replacer test depends on
        // neighbours having consecutive ids.
        block.InitEditor(_nextId++);
        return block;
    }

    /// A started block.
    Block& MakeBlock(BlockData& kind, const std::function<void(Block&)>& author = {}) {
        // The author callback runs after the block has its data but before GetBasicRefs, so
        // nuggets, links or flags that it adds are there when references are gathered. The step
        // afterwards lets the block start.
        SceneObject& object = Build("Block", [&](SceneObject& root) {
            Block& block = AddBlock(root, kind);
            if (author) author(block);
            block.GetBasicRefs();
        });
        Step();
        return *object.GetComponent<Block>();
    }

    static void Hit(Block& block, float damage) { block.TakeDamage(damage, block.GetTransform().Position()); }
    static int ShrunkGroups(const Block& block) {
        return static_cast<int>(
            std::ranges::count_if(block.blockPartHandler.containers, &BlockPartContainer::IsDamaged));
    }
    // The block's own renderer counts too, so a whole block gives 1 and a crumbled one gives only
    // its pieces.
    static int DrawnPieces(const Block& block) {
        const auto renderers = block.GetComponentsInChildren<engine::MeshRenderer>();
        return static_cast<int>(std::ranges::count_if(renderers, [](const auto& one) { return one->Enabled(); }));
    }

    BlockData& rock = Kind("rock", 100);
    engine::Transform& player = SceneObject::Create("Player").GetTransform();
    std::vector<int> broken;

private:
    int _nextId = 0;
};

TEST_F(Blocks, CrumbleGroupByGroupBurstAndStandAgain) {
    Block& next = MakeBlock(rock);
    Block& block = MakeBlock(rock, [&](Block& authored) { authored.blockToUnlock = next; });
    int firstHits = 0;
    block.firstTimeHit.Add([&] { ++firstHits; });
    // The shared event must have fired before the block's own one, and only once: a missing or
    // second id in the list fails here.
    block.onDestroyed.Add([&] { EXPECT_THAT(broken, ElementsAre(block.id)); });

    // A hit of zero damage still splits the block into its groups and shrinks the first, but does
    // not count as a first hit.
    Hit(block, 0);
    EXPECT_EQ(firstHits, 0);
    std::vector<size_t> sizes;
    for (const auto& group : block.blockPartHandler.containers) sizes.push_back(group.blockParts.size());
    EXPECT_THAT(sizes, ElementsAre(4, 3, 2, 2, 2, 2));
    EXPECT_EQ(ShrunkGroups(block), 1);

    // With 60 of 100 health gone, four of the six groups are shrunk, yet all 4 + 3 + 2 + 2 + 2 + 2
    // = 15 pieces are still drawn and the whole body is not.
    Hit(block, 60);
    Step();
    EXPECT_EQ(ShrunkGroups(block), 4);
    EXPECT_EQ(DrawnPieces(block), 15);

    // The second blow lands on a broken block and must change nothing: health stays at 0 and the
    // burst sounds once.
    Hit(block, 500);
    Hit(block, 500);
    EXPECT_EQ(block.CurrentHealth(), 0);
    EXPECT_FALSE(block.meshCollider->Enabled());
    EXPECT_TRUE(next.canBeDestroyed);
    EXPECT_THAT(TakeSounds(), ElementsAre("block_burst"));
    EXPECT_THAT(Persist().CollectedGoldBlocks(), IsEmpty());
    RunFor(3);
    EXPECT_EQ(DrawnPieces(block), 0);

    // Reset also takes back what breaking gave: the pieces are gone, the collider is on, and the
    // next block is locked again.
    block.Reset();
    Step();
    EXPECT_EQ(DrawnPieces(block), 1);
    EXPECT_EQ(block.GetTransform().ChildCount(), 0);
    EXPECT_TRUE(block.meshCollider->Enabled());
    EXPECT_FALSE(next.canBeDestroyed);
    Hit(block, 1);
    // One first hit before the reset and one after it, because a reset block counts as untouched.
    EXPECT_EQ(firstHits, 2);
    EXPECT_EQ(ShrunkGroups(block), 1);
}

TEST_F(Blocks, PartsThatAreKeptGrowBackLastGroupFirst) {
    // Both switches must be off before the block is made. Without the instant hit a light blow
    // shrinks no group, and 99 of 100 health spent leaves the sixth group whole.
    Settings().blockSettings.clear = Settings().blockSettings.startWithInstantHit = false;
    Block& block = MakeBlock(rock);
    Hit(block, 1);
    EXPECT_EQ(ShrunkGroups(block), 0);
    Hit(block, 98);
    EXPECT_EQ(ShrunkGroups(block), 5);

    block.blockPartHandler.Reset(Settings().blockSettings, engine::kZero);
    const auto scaleOf = [&](int group) {
        return block.blockPartHandler.containers[group].blockParts[0]->GetTransform().LocalScale().x;
    };
    // Growth runs backwards through the five shrunk groups: after 0.9 seconds group 4 is full size
    // while group 0 has not begun to grow, and 0.6 seconds later group 0 is full size too.
    RunFor(0.9f);
    EXPECT_FLOAT_EQ(scaleOf(4), 1);
    EXPECT_FLOAT_EQ(scaleOf(0), 0.8f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(scaleOf(0), 1);
}

TEST_F(Blocks, AProgressiveOneSplitsAtEachHealthGroup) {
    BlockData& brick = Kind("brick", 12);
    brick.breakCount = 3;
    brick.scaleInterval = 0.25f;
    brick.minScale = 0.6f;
    brick.maxScale = 1;
    // Thresholds fall by 12 / 3 = 4 health, giving 12, 8 and 4. Scale falls by 0.25 each time from
    // 1 to 0.75, and the third value, 0.5, is raised to the minimum of 0.6.
    brick.SetHealthGroupAuto();
    EXPECT_THAT(brick.healthGroups,
                ElementsAre(HealthGroup{12, 8, 1}, HealthGroup{8, 8, 0.75f}, HealthGroup{4, 8, 0.6f}));

    Block& block = MakeBlock(brick, [](Block& authored) { authored.optimized = false; });
    Hit(block, 1);
    Step(2);
    EXPECT_EQ(DrawnPieces(block), 8);
    // Health drops from 11 to 3 and passes the thresholds at 8 and 4 in one blow. Each split swaps
    // one piece for eight, a gain of seven, so 8 becomes 22.
    Hit(block, 8);
    Step(3);
    EXPECT_EQ(DrawnPieces(block), 8 + 7 + 7);
    Hit(block, 8);
    RunFor(3);
    EXPECT_EQ(DrawnPieces(block), 0);

    // Two hits in one frame, the second of which breaks it.
    block.Reset();
    // No step separates the hits, so a split started by the first must not leave pieces behind
    // once the second has broken the block.
    Hit(block, 1);
    Hit(block, 20);
    RunFor(3);
    EXPECT_EQ(DrawnPieces(block), 0);
}

TEST_F(Blocks, AProgressiveOneMadeHarderRemotelyStaysWholeUntilItReachesItsFirstGroup) {
    SetRemote(R"({"block_data": {"max_healths": {"brick": 30}}})");
    BlockData& brick = Kind("brick", 12);
    brick.breakCount = 3;
    // Groups are worked out from the default health of 12, not the remote 30. The first hit leaves
    // 20, above the first threshold, and the second leaves exactly 12, which is enough to split.
    brick.SetHealthGroupAuto();
    Block& block = MakeBlock(brick, [](Block& authored) { authored.optimized = false; });

    Hit(block, 10);
    Step(2);
    EXPECT_EQ(DrawnPieces(block), 1);
    EXPECT_TRUE(block.myRenderer->Enabled());
    Hit(block, 8);
    Step(2);
    EXPECT_EQ(DrawnPieces(block), 8);
    EXPECT_FALSE(block.myRenderer->Enabled());
}

TEST_F(Blocks, OneThatWasNeverPreparedKeepsItsFirstHitAndCanBeBought) {
    // With selfInit off, the first hit or purchase has to prepare the block itself and still take
    // effect: 100 - 30 leaves 70.
    const auto unprepared = [](Block& block) { block.selfInit = false; };
    Block& dug = MakeBlock(rock, unprepared);
    Hit(dug, 30);
    EXPECT_EQ(dug.CurrentHealth(), 70);

    Block& bought = MakeBlock(rock, unprepared);
    bought.OnBlockDestroyBuy("money");
    EXPECT_TRUE(bought.IsDestroyed());
}

TEST_F(Blocks, GoldIsPaidOnceAfterItsFlight) {
    const auto withGold = [](Block& block) {
        // A fixed id lets a second block stand for the same one later on. The nuggets get the
        // default delay, so the waiting times below hold.
        block.id = 7;
        for (int i = 0; i < 3; ++i) content::treasure::AddNugget(block.GetObject(), engine::kZero);
        for (const auto& piece : block.GetComponentsInChildren<GoldPiece>(engine::Inactive::Include)) {
            piece->delay = GoldPiece().delay;
        }
    };
    Block& block = MakeBlock(rock, withGold);
    const Ref<GoldPiece> piece = block.goldPieces.front();
    Hit(block, 100);
    piece->ChangePhysicState(true);
    // The block is recorded as collected as soon as it breaks, well before the gold is added to
    // the total.
    EXPECT_THAT(Persist().CollectedGoldBlocks(), ElementsAre(7));
    RunFor(2.4f);
    EXPECT_EQ(Total("gold"), 0);

    engine::Vector3 lastSeen;
    // The comma expression notes the nugget's position on each frame and yields false, so the run
    // ends when the nugget is gone and lastSeen holds its final place, beside the player.
    ASSERT_TRUE(RunUntil([&] { return !piece || (lastSeen = piece->GetTransform().Position(), false); }));
    EXPECT_THAT(lastSeen, support::IsAt(4, 0.5f, 0, 0.5f));
    RunFor(1.2f);
    EXPECT_EQ(Total("gold"), 3);
    EXPECT_EQ(std::ranges::count(TakeSounds(), "gold"), 6);
    // A new block with id 7 starts without gold, because that id is already among the collected
    // ones.
    EXPECT_EQ(MakeBlock(rock, withGold).GoldCount(), 0);
}

TEST_F(Blocks, ACageLosesItsBarsPaysOnceAndComesBackAsRock) {
    // Made before the remote currency is enabled, so this cage falls back to rock.
    EXPECT_EQ(&MakeBlock(CageKind(true)).Data(), &rock);
    SetRemote(R"({"currency_block_data": {"enabled": true, "currencies": [{"currency": "cage", "amount": 75}]}})");
    Block& part = MakeBlock(CageKind(false));
    Block& cage = MakeBlock(CageKind(true), [&](Block& block) { block.combinedBlocks = {part}; });
    const auto& pairs = cage.GetComponentInChildren<BlockHealthVisualizer>()->pairs;
    EXPECT_FALSE(cage.myRenderer->Enabled());

    Hit(cage, 25);
    // Damage reaches the combined part one frame later, not within the hit itself.
    EXPECT_EQ(part.CurrentHealth(), 50);
    Step();
    EXPECT_EQ(part.CurrentHealth(), 25);
    EXPECT_TRUE(pairs[1].scaleEffects.LastActivity());
    EXPECT_FALSE(pairs[2].scaleEffects.LastActivity());

    const int before = Total();
    // Two blocks break but only one burst is heard and one amount of 75 is paid, after a delay of
    // more than a second.
    cage.OnBlockDestroyReward("reward");
    Step();
    EXPECT_THAT(broken, ElementsAre(cage.id, part.id));
    EXPECT_THAT(TakeSounds(), ElementsAre("block_burst"));
    RunFor(1);
    EXPECT_EQ(Total(), before);
    RunFor(3);
    EXPECT_EQ(Total(), before + 75);
    EXPECT_THAT(TakeSounds(), Contains("money"));
    EXPECT_FALSE(engine::FindComponent<CageCurrency>());

    cage.Reset();
    part.Reset();
    EXPECT_TRUE(cage.myRenderer->Enabled());
    // After the reset the pair is plain rock with 100 health each: breaking the former cage
    // neither pays again nor harms its former part, which now has its own burst sound.
    Hit(cage, 100);
    RunFor(4);
    EXPECT_EQ(Total(), before + 75);
    EXPECT_EQ(part.CurrentHealth(), 100);
    TakeSounds();
    Hit(part, 100);
    EXPECT_THAT(TakeSounds(), ElementsAre("block_burst"));
}

TEST_F(Blocks, TheRemoteConfigurationSetsHealthPricesAndEntryWalls) {
    SetRemote(R"({"remove_dig1_entry_reward_blocks": true, "block_data": {"max_healths": {"rock": 0}, "blocks": {
        "gilded": {"cost": {"currency": "gold", "amount": 3}}, "odd": {"cost": {"currency": "x", "amount": 4}},
        "bare": {}}}})");
    // An unknown currency becomes money but keeps its amount of 4. A block with no cost, or one
    // that is not listed at all, costs 100 money.
    const std::tuple<const char*, const char*, int> prices[] = {
        {"gilded", "gold", 3}, {"odd", "money", 4}, {"bare", "money", 100}, {"unlisted", "money", 100}};
    for (const auto& [id, currency, amount] : prices) {
        const CurrencyCost price = Remote().blockDataCollection.GetBlockCost(id);
        EXPECT_EQ(&*price.currency, &content::currencies::Get(currency)) << id;
        EXPECT_EQ(price.cost, amount) << id;
    }

    // The wall is left unprepared so that the handler can swap its kind first. Rock's remote
    // health is 0, so a hit of 1 breaks it, where the original 900 would have held.
    Block& wall = MakeBlock(Kind("reward", 900), [](Block& block) { block.selfInit = false; });
    auto& handler = Spawn<BlockReferenceHandler>();
    handler.blocks = {wall};
    handler.targetData = rock;
    handler.Init();
    Hit(wall, 1);
    EXPECT_TRUE(wall.IsDestroyed());
}

TEST_F(Blocks, TellTheMoleWhereToHit) {
    Block& block = MakeBlock(rock);
    // The flag picks the axis of approach. For Default, true offsets along x and false along z;
    // for Inside it is the other way round.
    const std::tuple<BlockHitType, bool, engine::Vector3> cases[] = {
        {BlockHitType::Default, true, {0.6f, -1, 0}},       {BlockHitType::Default, false, {0, -1, 0.6f}},
        {BlockHitType::Inside, true, {0, 0, -0.5f}},        {BlockHitType::Inside, false, {-0.5f, 0, 0}},
        {BlockHitType::BotCorner, true, {1.25f, -0.4f, 2}}, {BlockHitType::Top, true, {0, 0.3f, 0}}};
    for (const auto& [type, isX, expected] : cases) {
        block.blockHitType = type;
        EXPECT_THAT(block.GetBlockHitData(isX).position, support::IsNear(expected, 1e-4f));
    }
}

TEST_F(Blocks, ADiamondPaysWhenItHasReachedThePlayer) {
    SceneObject& object = content::treasure::CellDiamond(2).Instantiate();
    RunFor(0.3f);
    // Starting at -1 tells a callback that never ran from one that ran while the total was still
    // 0. Arrival is reported before the diamonds are paid.
    int totalOnArrival = -1;
    object.GetComponent<Diamond>()->DoCollect([&] { totalOnArrival = Total("diamond"); });
    RunFor(1.6f);
    EXPECT_EQ(totalOnArrival, 0);
    EXPECT_EQ(Total("diamond"), 2);
    EXPECT_THAT(object.GetTransform().Position(), support::IsAt(4, 1, 0));
    RunFor(0.4f);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(Blocks, TheReplacerPutsACageBehindEachWall) {
    MakeBlock(Kind("reward", 1));
    Block &main = MakeBlock(rock), &part = MakeBlock(rock), &beyond = MakeBlock(rock);
    auto& replacer = Spawn<BlockDataReplacer>();
    // A fragment of the id is enough to match the wall. The wall has id 0, main 1 and part 2,
    // while an offset of 9 lies beyond the last block and must do no harm.
    replacer.targetId = "rew";
    replacer.increaseCounts = {1, 9};
    replacer.replaced1Data = CageKind(true);
    replacer.replaced2Data = CageKind(false);
    replacer.Replace();
    EXPECT_EQ(main.data, replacer.replaced1Data);
    EXPECT_THAT(main.combinedBlocks, ElementsAre(Ref<Block>(part)));
    EXPECT_EQ(part.data, replacer.replaced2Data);
    EXPECT_EQ(&*beyond.data, &rock);
}

TEST_F(Blocks, PreparationDealsStagesSharesPinsAndWallNumbers) {
    SceneObject& root = SceneObject::Create("Level", false);
    BlockData& wall = Kind("reward", 1);
    std::vector<Ref<Block>> blocks;
    for (int area = 0; area < 2; ++area) {
        SceneObject& container = root.AddChild("Area");
        container.AddComponent<BlockContainer>();
        // Each area has ten blocks with its wall sixth, so the walls are blocks 5 and 15, and 15
        // gets reward number 2.
        for (int i = 0; i < 10; ++i) blocks.push_back(AddBlock(container.AddChild("Block"), i == 5 ? wall : rock));
    }
    auto& level = root.AddComponent<PrisonLevel>();
    level.InitContainers(3);
    level.EditorInit({});
    level.SetEventId();

    EXPECT_EQ(level.GetAreaCount(), 2);
    EXPECT_EQ(level.GetCurrentAreaStageCount(1), 2);
    EXPECT_EQ(level.GetCurrentAreaStageCount(5), 4);
    EXPECT_EQ(blocks[15]->rewardIndex, 2);
    EXPECT_EQ(blocks[6]->blockToUnlock, blocks[10]);
    EXPECT_FALSE(blocks[7]->blockToUnlock);
    EXPECT_EQ(blocks[14]->GetObject().Name(), "BLOCK_14_FIRST");

    const auto recordOf = [&](int id) {
        const MiningProgressData& data = blocks[id]->progressData;
        return std::tuple(data.areaIndex, data.locationIndex, data.progressCount, data.progreesPercentage,
                          data.pinProgress, data.experienceReward);
    };
    const int reward = Settings().miningSettings.experienceReward;
    // A half split four ways gives 0.125, and split three ways gives 1/6. In these records the
    // experience reward goes only to pinned blocks, and block 19, past the last wall, is pinned
    // but has no share of progress.
    EXPECT_THAT(recordOf(2), testing::FieldsAre(0, 0, 2, FloatEq(0.125f), false, 0));
    EXPECT_THAT(recordOf(3), testing::FieldsAre(0, 0, 2, FloatEq(0.125f), true, reward));
    EXPECT_THAT(recordOf(14), testing::FieldsAre(1, 1, 2, FloatEq(1 / 6.0f), false, 0));
    EXPECT_THAT(recordOf(19), testing::FieldsAre(1, 2, -1, 0, true, reward));
}

}  // namespace
}  // namespace game
