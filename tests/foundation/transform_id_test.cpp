/*
 * Checks how items are created at named anchors of a holder and how they hop from one holder to
 * another. An item carries pairs of an id and an anchor name. Creation looks up the pair for the
 * item's own id, a transfer the pair for the receiver's id, and the holder must have an anchor of
 * that name. Items without a match are not created or stay where they are.
 */
#include "foundation/transform_ids/transform_id_pair_handler.h"
#include "foundation/transform_ids/transform_transfer_item.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::SceneObject;

class TransformIdTest : public support::GameTest {
protected:
    TransformIdTest() {
        // The towel has no pair for the player, so it can be created on the bench but not handed
        // over.
        List("Weight", {{"weight", "rack"}, {"player", "hand"}, {"bench", "rack"}});
        List("Towel", {{"towel", "rack"}});
    }

    static void List(const char* name, std::vector<PairedId> ids) {
        // The ids are captured by value because the template may be built after List has returned.
        const auto build = [ids](SceneObject& root) { root.AddComponent<TransformTransferItem>().ids = ids; };
        Settings().customSettings.transformIdFinder.items.emplace_back(engine::Template::Define(name, build));
    }

    TransformIdPairHandler& Holder(const char* id, const char* anchor, float x) {
        return Spawn<TransformIdPairHandler>([&](TransformIdPairHandler& holder) {
            holder.id = id;
            holder.pairs = {{anchor, holder.GetObject().AddChild(anchor, {x, 0, 0}).GetTransform()}};
        });
    }

    TransformIdPairHandler& bench = Holder("bench", "rack", 1);
    TransformIdPairHandler& player = Holder("player", "hand", 5);
};

TEST_F(TransformIdTest, CreatesOnlyListedItemsForWhichTheHolderHasAnAnchor) {
    // Creation goes by the pair "weight" and "rack", and the player has just a "hand", so nothing
    // appears.
    player.CreateItem("weight");
    bench.CreateItems({"anvil", "weight"});
    ASSERT_EQ(engine::FindComponents<TransformTransferItem>().size(), 1u);
    EXPECT_THAT(bench.pairs[0].items.at(0)->GetTransform().Position(), support::IsAt(1, 0, 0));

    bench.DestroyItems();
    Step();
    EXPECT_FALSE(engine::FindComponent<TransformTransferItem>());
}

TEST_F(TransformIdTest, ItemsHopToTheReceiverUnlessItHasNoAnchorForThem) {
    bench.CreateItems({"weight", "towel"});
    // A copy is taken because the transfer removes the weight from the bench's own list.
    const auto items = bench.pairs[0].items;

    bench.TransferItems(player);
    EXPECT_TRUE(bench.pairs[0].items.empty());
    EXPECT_THAT(player.pairs[0].items, testing::ElementsAre(items[0]));
    RunFor(0.15f);
    // Partway through the hop the weight is above the ground, while the towel has not moved.
    EXPECT_GT(items[0]->GetTransform().Position().y, 0.5f);
    EXPECT_THAT(items[1]->GetTransform().Position(), support::IsAt(1, 0, 0));

    // Handing it back in mid-air first finishes the hop.
    player.TransferItems(bench);
    EXPECT_THAT(items[0]->GetTransform().Position(), support::IsAt(5, 0, 0));
    RunFor(0.4f);
    EXPECT_THAT(items[0]->GetTransform().Position(), support::IsAt(1, 0, 0));
}

}  // namespace
}  // namespace game
