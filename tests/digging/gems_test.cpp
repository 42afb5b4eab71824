/*
 * Follows gems from their hiding places in blocks to the player's record and the gem panel. Hiding
 * places come from remote pairs that are read when the level loads, so the fixture sets the pairs
 * and then reloads. Gems are found by breaking blocks, by discovering them directly, or by
 * unlocking the next prison, and the tests then compare the saved record, the flags and the
 * panel's rows.
 */
#include "digging/gems/gem_discovery_handler.h"
#include "digging/gems/gem_visualizer.h"
#include "digging/gems/gemstone_manager.h"
#include "engine/render/camera.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/markers/world_to_ui_object.h"
#include "support/dig_site_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class GemsTest : public support::DigSiteTest {
protected:
    void Hide(std::vector<BlockGemPair> pairs) {
        Remote().gemstoneCollection.pairs["Dig"] = std::move(pairs);
        Reload();
    }

    // Skips the block and the flight, for tests that only need the gem to count as found.
    static void Discover(std::string_view id) { GemstoneManager::Gems().GetGemReference(id)->Discover(); }

    static GemVisualItem& Row(std::string_view id) {
        // The id must belong to a gem listed in the panel, since the search result is dereferenced
        // directly.
        return **std::ranges::find(The<GemVisualizer>().items, id, [](const auto& row) { return row->gemData->id; });
    }
};

TEST_F(GemsTest, EveryGemHasABlockThatCanHoldIt) {
    // Counts the gems placed in both prisons against the whole collection, so a pair whose block
    // cannot hold its gem makes the sum fall short.
    size_t placed = engine::FindComponents<WorldToUIObject>().size();
    GoTo(SceneType::Dig2);
    placed += engine::FindComponents<WorldToUIObject>().size();
    EXPECT_EQ(placed, GemstoneManager::Gems().gems.size());
}

TEST_F(GemsTest, TheFirstPairPlacesAKnownUnfoundGemInABlockWithoutGold) {
    Record().SetDiscoveredGems({"jade"});
    // Only the first pair can be placed. The others fail in turn because block 0 is taken, block 1
    // holds gold, jade is already found, and glass is not a known gem.
    Hide({{0, "ruby", "first"},
          {0, "topaz", "second"},
          {1, "topaz", "gold"},
          {2, "jade", "found"},
          {4, "glass", "odd"}});
    // Makes sure that block 1 really has gold, or its lack of a gem would prove nothing.
    ASSERT_GT(BlockNo(1).GoldCount(), 0);
    ASSERT_TRUE(BlockNo(0).HasGem());
    EXPECT_EQ(BlockNo(0).HasGem()->EventId(), "first");
    for (const int id : {1, 2, 4}) EXPECT_FALSE(BlockNo(id).HasGem()) << id;

    Remote().gemstoneCollection.enabled = false;
    Reload();
    EXPECT_FALSE(BlockNo(0).HasGem());
    for (const char* name : {"Gems", "GemSight", "GemButtonFace"}) EXPECT_FALSE(IsShown(name)) << name;
}

TEST_F(GemsTest, AFreedGemFliesToTheButtonAndIsSavedAtOnce) {
    Remote().powerUpDataCollection.enabled = false;
    Hide({{0, "ruby", "red"}, {2, "topaz", "amber"}});
    EnterMine();
    const engine::Ref<WorldToUIObject> gem = BlockNo(0).GetComponentInChildren<WorldToUIObject>();
    Break(0);
    // The second gem is freed a second later, so it is still flying when the first arrives. That
    // is why only ruby is recorded below while gem_in_flight still holds.
    RunFor(1);
    Break(2);

    engine::Vector2 seenAt{};
    ASSERT_TRUE(RunUntil([&] {
        // Remembers the gem's last screen position before it disappears, which must be within 20
        // pixels of the button.
        if (gem) seenAt = engine::Camera::Main()->WorldToScreenPoint(gem->GetTransform().Position());
        return !gem;
    }));
    EXPECT_LT(engine::Distance(seenAt, engine::Vector2(Named("GemButtonFace").GetTransform().Position())), 20);
    EXPECT_THAT(Record().DiscoveredGems(), ElementsAre("ruby"));
    EXPECT_TRUE(Holds("gem_found"));
    EXPECT_TRUE(Holds("gem_in_flight"));
    EXPECT_THAT(EventsWith(":red:"), ElementsAre(EndsWith("show"), EndsWith("complete")));

    RunFor(2);
    EXPECT_FALSE(Holds("gem_in_flight"));
    Discover("jade");
    // Loading the record again shows that each gem had already been saved, in order of discovery,
    // without a separate save.
    Record().LoadData();
    EXPECT_THAT(Record().DiscoveredGems(), ElementsAre("ruby", "topaz", "jade"));
}

TEST_F(GemsTest, ThePanelPointsOutWhatWasFoundWhileItWasShut) {
    Discover("diamond");
    Discover("ruby");
    EXPECT_TRUE(GemVisualizer::HasNewlyDiscoveredGems());

    // Opening the panel clears the notice and highlights the rows of gems found while it was shut.
    Tap(Named("GemButtonFace"));
    RunFor(1);
    EXPECT_FALSE(GemVisualizer::HasNewlyDiscoveredGems());
    EXPECT_GT(Row("diamond").GetTransform().Position().y, 100) << "The last row has been scrolled into view.";
    EXPECT_TRUE(Row("diamond").highlightEffects.LastActivity());
    EXPECT_TRUE(Row("ruby").highlightEffects.LastActivity());
    EXPECT_FALSE(Row("jade").activityEffects.LastActivity());

    // With the panel open, a new gem lights its row at once and leaves no notice behind.
    Discover("jade");
    EXPECT_TRUE(Row("jade").activityEffects.LastActivity());
    EXPECT_FALSE(GemVisualizer::HasNewlyDiscoveredGems());

    GemDiscoveryHandler::OnGemstoneReset.Raise();
    EXPECT_THAT(Record().DiscoveredGems(), IsEmpty());
    EXPECT_FALSE(Row("jade").activityEffects.LastActivity());
    EXPECT_FALSE(Holds("gem_found"));
}

TEST_F(GemsTest, EscapingThePrisonGrantsTheGemsLeftInIt) {
    Hide({{0, "ruby", "red"}, {2, "topaz", "amber"}});
    // Neither block has been broken, so both gems can only have come from leaving the prison.
    Loader().LevelUnlocker().UnlockLevel(SceneType::Dig2);
    EXPECT_THAT(Record().DiscoveredGems(), ElementsAre("ruby", "topaz"));
}

}  // namespace
}  // namespace game
