#include "idle/economy/resource_item.h"
#include "support/quest_mine_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vector3;
using support::kGem;
using support::kOre;
using support::RockSpec;

/// Someone who only notes how blasts throw him.
class BlastTaker : public CharacterBrainBase {
public:
    BlastTaker() { selfInitDisabled = true; }
    void ApplyBlast(Vector3 position, float force) override { blasts.emplace_back(position, force); }
    std::vector<std::pair<Vector3, float>> blasts;
};

class QuestMineRocksTest : public support::QuestMineTest {
protected:
    /// Lets ore land and parts finish shrinking.
    void Settle() { RunFor(0.6f); }
};

TEST_F(QuestMineRocksTest, OreComesOutInProportionToTheHealthLost) {
    struct Case {
        std::vector<float> hits;
        std::vector<int> drops;
    };
    const Case cases[] = {
        {{3, 3, 4}, {1, 1, 2}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0, 1, 0, 1}},
        // Damage beyond what is left drops more than a whole rock holds.
        {{25}, {10}},
        {{8, 8}, {3, 3}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.hits));
        ResourceContainer& rock = Rock({0, 0, 0});
        int before = LooseOre();
        int hidden = 0;
        for (size_t i = 0; i < each.hits.size(); ++i) {
            rock.TakeHit(each.hits[i], rock.GetTransform().Position());
            Settle();
            EXPECT_EQ(LooseOre() - before, each.drops[i]) << "hit " << i;
            before = LooseOre();
            EXPECT_GE(HiddenParts(rock), hidden) << "parts only go";
            hidden = HiddenParts(rock);
        }
        EXPECT_TRUE(rock.IsDestroyed());
        EXPECT_EQ(HiddenParts(rock), std::ssize(rock.items)) << "a broken rock has lost every part";
        engine::Destroy(rock.GetObject());
        for (const auto& ore : engine::FindComponents<WorldResourceItem>()) engine::Destroy(ore->GetObject());
        Step();
    }
}

TEST_F(QuestMineRocksTest, PartsGoOneGroupAtATimeAsHealthFalls) {
    ResourceContainer& rock = Rock({0, 0, 0}, {.health = 12, .parts = 12});
    std::vector<int> hidden;
    for (int hit = 0; hit < 4; ++hit) {
        rock.TakeHit(3, rock.GetTransform().Position());
        Settle();
        hidden.push_back(HiddenParts(rock));
    }
    EXPECT_GT(hidden[0], 0) << "the first hit shows";
    EXPECT_LT(hidden[0], 12);
    EXPECT_TRUE(std::ranges::is_sorted(hidden));
    EXPECT_EQ(hidden.back(), 12);
}

TEST_F(QuestMineRocksTest, OreJumpsOntoTheGroundNearbyAndCanBeTakenOnlyOnceItHasLanded) {
    ResourceContainer& rock = Rock({2, 0, 1}, {.items = {{std::string(kOre), 10}}});
    rock.TakeHit(10, rock.GetTransform().Position());
    const auto ore = engine::FindComponents<WorldResourceItem>();
    ASSERT_EQ(ore.size(), 10u);
    for (const auto& item : ore) EXPECT_TRUE(item->InteractDisabled());
    Settle();
    for (const auto& item : ore) {
        EXPECT_FALSE(item->InteractDisabled());
        const Vector3 at = item->GetTransform().Position();
        EXPECT_LE(engine::Distance(Vector3(at.x, 0, at.z), rock.spawnTransform->Position() * Vector3(1, 0, 1)),
                  rock.spawnRadius + 0.01f);
        EXPECT_NEAR(at.y, 0, 0.1f) << "on the ground";
        EXPECT_EQ(item->GetTransform().Parent(), rock.parentTransform.Get());
    }
}

TEST_F(QuestMineRocksTest, RemoteEntriesReplaceARocksOwnDataOnlyWithAHealth) {
    struct Case {
        std::string_view remote;
        int health;
        int ore;
        int gems;
    };
    const Case cases[] = {
        {R"({"id": "stone", "health": 20, "spawn_duration": 1, "items": [{"currency": "dirty_clothes", "amount": 6}]})",
         20, 0, 6},
        // Without a health above 0 the entry would share the ore out by nothing.
        {R"({"id": "stone", "health": 0, "items": [{"currency": "dirty_clothes", "amount": 6}]})", 10, 4, 0},
        {R"({"id": "stone", "items": [{"currency": "dirty_clothes", "amount": 6}]})", 10, 4, 0},
        {R"({"id": "other", "health": 30, "items": []})", 10, 4, 0},
        // A kind without a world template drops nothing.
        {R"({"id": "stone", "health": 10, "items": [{"currency": "gold_bar", "amount": 3},
                                                    {"currency": "clean_clothes", "amount": 2}]})",
         10, 2, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.remote);
        SetRemote(fmt::format(R"({{"resource_container_settings": {{"container_data": [{}]}}}})", each.remote));
        ResourceContainer& rock = Rock({0, 0, 0});
        EXPECT_EQ(rock.MaxHealth(), each.health);
        EXPECT_EQ(rock.CurrentHealth(), static_cast<float>(each.health));
        rock.TakeHit(static_cast<float>(each.health), rock.GetTransform().Position());
        EXPECT_EQ(LooseOre(kOre), each.ore);
        EXPECT_EQ(LooseOre(kGem), each.gems);
        EXPECT_EQ(TakeFaults(), 0);
        engine::Destroy(rock.GetObject());
        for (const auto& ore : engine::FindComponents<WorldResourceItem>()) engine::Destroy(ore->GetObject());
        Step();
    }
}

}  // namespace
}  // namespace game
