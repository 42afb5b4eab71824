/*
 * Builds a prison level from its loaded layout and checks that the geometry agrees with the plan's
 * coordinates. The fixture loads the layout named by the test parameter and builds the scenery
 * before each test body runs. The tests then ask navigation for paths to the planned places,
 * compare block slots with the solid colliders and with each other, and rebuild at a changed
 * quality setting to count what is dropped.
 */
#include "content/scenes/prison/prison_scenery.h"

#include "content/art/character/clips.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "presentation/scene/quality_handler.h"
#include "support/game_test.h"

namespace content {
namespace {

using namespace plan;
using engine::Navigation;

class PrisonSceneryTest : public support::GameTest, public testing::WithParamInterface<const char*> {
protected:
    // The assertion leaves this helper early when no full path exists, so the last corner is read
    // only for a complete one. That corner must still lie within 0.15 of the target, which catches
    // a path that ends beside it.
    static void ExpectWalk(std::string_view what, Vector3 from, Vector3 to, engine::NavFilter filter = {}) {
        SCOPED_TRACE(testing::Message() << what << " at " << testing::PrintToString(to));
        const engine::NavPath path = Navigation::CalculatePath(from, to, filter);
        ASSERT_EQ(path.status, engine::NavPathStatus::Complete);
        EXPECT_THAT(path.corners.back(), support::IsNear(to, 0.15f));
    }

    static void ExpectReachable(std::string_view what, const std::vector<Vector3>& points) {
        for (const Vector3& point : points) ExpectWalk(what, CellAt(0).spawn.position, point);
    }

    static void ExpectUsable(const std::vector<Spot>& spots) {
        for (const Spot& spot : spots) {
            EXPECT_NO_THROW(CharacterClip(spot.behaviour));
            ExpectReachable(spot.behaviour, {spot.approach});
        }
    }

    // Must stay declared above the scenery: members are initialised in order, and the build lambda
    // reads the layout through this.
    const PrisonLayout layout = LoadPrisonLayout(GetParam());
    engine::SceneObject& prison =
        Build("Prison", [this](engine::SceneObject& root) { AddPrisonScenery(root, layout); });
};

TEST_P(PrisonSceneryTest, EveryNamedPlaceCanBeWalkedTo) {
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell = CellAt(i);
        ExpectReachable(
            "cell", {cell.door, cell.doorSnap, cell.miningPoint, cell.mineSnap.position, cell.exit.position,
                     cell.spawn.position, cell.fighter.position, cell.challenger.position, cell.guardCheck.position});
        ExpectReachable("diamond", cell.diamonds);
        ExpectReachable("yard point", cell.yardPoints);
        ExpectUsable(cell.spots);
        ExpectUsable({cell.checkFromOutside});
    }
    for (int i = 0; i < kWorkRoomCount; ++i) {
        const Doorway doorway = DoorwayTo(static_cast<WorkRoom>(i));
        ExpectReachable("doorway", {doorway.entrance, doorway.arrival.position});
    }
    const Yard yard = YardOf(layout);
    ExpectUsable(yard.spots);
    ExpectUsable(yard.exercises);
    ExpectReachable("patrol", yard.patrol);
    ExpectReachable(
        "yard", {kMopPickUp, kLockPicking.position, kEscapeGuard.position, kGuardSpawn.position, kNewArrival.position});

    // Starts on the tunnel floor rather than at the cell's spawn, so this checks only the stretch
    // to the pipe.
    ExpectWalk("tunnel", {ShaftX(0), kTunnelFloorY, kDigZ}, Pipe().mouth);
    // Limits the path to the mop's own agent type and area, so other walkable ground cannot make
    // the check pass.
    const engine::NavFilter mop{Navigation::FindAgentType(kMopAgentType), Navigation::AreaMask(kMopArea)};
    ExpectWalk("mop floor", kMopPickUp, kMopFloor.max - Vector3(0.3f, 0, 0.3f), mop);
}

TEST_P(PrisonSceneryTest, BlocksFollowOneAnotherThroughOpenGround) {
    std::vector<Bounds> solids;
    prison.ForEachInTree([&](engine::SceneObject& object) {
        const auto collider = object.GetComponent<engine::Collider>();
        if (collider && object.Layer() != engine::Layers::Named(kShaftCoverLayer))
            solids.push_back(collider->WorldBounds());
    });
    // A negative amount shrinks the box, so a block that merely touches a wall does not count as
    // blocked. A positive one lets blocks that sit face to face overlap.
    const auto grown = [](const BlockSlot& slot, float by) { return Bounds::Around(slot.center, slot.size + by); };

    for (int area = 0; area < kAreaCount; ++area) {
        const std::vector<BlockSlot> slots = BlockSlots(area);
        ASSERT_EQ(std::ssize(slots), kBlocksPerArea);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "area " << area << ", block " << i);
            EXPECT_TRUE(std::ranges::none_of(
                solids, [&](const Bounds& solid) { return solid.Intersects(grown(slots[i], -0.02f)); }));
            // The first block has no predecessor, and the short circuit keeps slots[i - 1] from
            // being read at index 0.
            EXPECT_TRUE(i == 0 || grown(slots[i], 0.02f).Intersects(grown(slots[i - 1], 0)));
        }
    }
}

TEST_P(PrisonSceneryTest, TheSmallGrowthIsLeftOutAtLowQuality) {
    const auto count = [](engine::SceneObject& root) {
        int chunks = 0, clutter = 0;
        root.ForEachInTree([&](engine::SceneObject& object) {
            if (object.Name() != "Chunk") return;
            ++chunks;
            if (object.GetComponent<game::QualitySettingListener>()) ++clutter;
        });
        return std::pair{chunks, clutter};
    };
    const auto [chunks, clutter] = count(prison);
    EXPECT_GT(clutter, 0);

    // The baseline is already counted here. With 50 chunks of which 12 carry the listener, the new
    // build must show 38 and none.
    Persist().SetQualitySetting(1);
    engine::SceneObject& plain =
        Build("PlainPrison", [this](engine::SceneObject& root) { AddPrisonScenery(root, layout); });
    Step();
    EXPECT_EQ(count(plain), std::pair(chunks - clutter, 0));
}

INSTANTIATE_TEST_SUITE_P(Levels, PrisonSceneryTest, testing::Values("dig", "dig2"));

}  // namespace
}  // namespace content
