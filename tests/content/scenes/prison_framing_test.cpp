#include <gmock/gmock.h>

#include "content/scenes/prison/floor_plan.h"
#include "content/scenes/support/framing.h"
#include "support/dig_site_test.h"

namespace game {
namespace {

namespace plan = content::plan;
using engine::Vector3;

constexpr Vector3 kChest{0, 1.2f, 0}, kHead{0, 1.8f, 0};

/// The first prison on each screen that the game must fit: the cell, the yard and the mine seen as widely as on the
/// usual phone, clear of the interface.
class PrisonFramingTest : public support::DigSiteTest {
protected:
    void Settle() { RunFor(1.5f); }

    static engine::Ref<engine::Transform> Stand(Vector3 at) {
        engine::Transform& stand = engine::SceneObject::Create("Stand").GetTransform();
        stand.SetPosition(at);
        return stand;
    }
};

// Wherever he stands in his cell, the player sees all that is in it, from wall to wall: what he can use, the mouth of
// his shaft and the door.
TEST_F(PrisonFramingTest, TheCellIsSeenWholeFromEveryPlaceInIt) {
    const plan::Cell cell = plan::CellAt(0);
    scene_support::Places places;
    for (const Vector3& at : {cell.spawn.position, cell.doorSnap, cell.center + Vector3(-1.8f, 0, 1.4f)})
        places.stands.push_back(Stand(at));
    for (const plan::Furniture& piece : cell.furniture) places.See(piece.place.position, kChest.y);
    // Along the bars, a step in from either wall.
    for (const float x : {cell.roomTrigger.min.x + 0.6f, cell.roomTrigger.max.x - 0.6f})
        places.See({x, 0, cell.roomTrigger.max.z});
    places.See(cell.miningPoint, kChest.y);
    places.See(cell.door, kChest.y);

    EXPECT_THAT(scene_support::HiddenFromEveryStand(places, kHead,
                                                    [this] {
                                                        Settle();
                                                        ASSERT_EQ(Player().PlayerRoomState(), RoomPartType::Room);
                                                    }),
                testing::IsEmpty());
}

// In the yard the camera follows the player and shows as much to either side of him as the usual phone does: at the
// doors of the work rooms, on the mop's floor and at the escape door.
TEST_F(PrisonFramingTest, TheYardIsSeenAsFarToEitherSideOfThePlayer) {
    std::vector<Vector3> stands{plan::ZoneCenter(0), plan::kLockPicking.position};
    for (const int room : {0, 1, 2, 3, 4}) stands.push_back(plan::DoorwayTo(plan::WorkRoom(room)).arrival.position);
    std::vector<std::string> hidden;
    for (const Vector3& at : stands) {
        scene_support::Places places;
        places.stands.push_back(Stand(at));
        // The width of the view in the usual phone, less a margin.
        for (const float side : {-4.0f, 4.0f}) places.See(at + Vector3(side, 0, 0));
        const std::vector<std::string> each = scene_support::HiddenFromEveryStand(places, kHead, [this] {
            Settle();
            ASSERT_EQ(Player().PlayerRoomState(), RoomPartType::Outside);
        });
        hidden.insert(hidden.end(), each.begin(), each.end());
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// Down the shaft, the blocks beside it on either side are in view, as is the player, under the bars and above the
// dig button.
TEST_F(PrisonFramingTest, TheMineShowsTheBlocksOnEitherSideOfTheShaft) {
    EnterMine();
    ASSERT_EQ(Player().PlayerRoomState(), RoomPartType::Mine);
    std::vector<std::string> hidden;
    for (const auto& [width, height] : scene_support::kScreens) {
        engine::Screen::SetSize(width, height);
        RunFor(1);
        const engine::Camera& camera = *engine::Camera::Main();
        ASSERT_TRUE(camera.orthographic);
        const std::vector<engine::Rect> cover = support::HudCover();
        const Vector3 player = Player().GetTransform().Position();
        // The middle of the block on either side of the shaft, and its far side.
        for (const float side : {-1.0f, 1.0f}) {
            for (const float across : {plan::kShaftWidth, 2 * plan::kShaftWidth}) {
                const Vector3 point = player + Vector3(side * across, 0.5f, 0);
                if (!support::IsInTheOpen(camera, point, cover))
                    hidden.push_back(fmt::format("{:.1f} across, {}x{}", side * across, width, height));
            }
        }
        for (const Vector3& part : {player, player + kHead}) {
            if (!support::IsInTheOpen(camera, part, cover))
                hidden.push_back(fmt::format("the player, {}x{}", width, height));
        }
    }
    engine::Screen::SetSize(540, 960);
    EXPECT_THAT(hidden, testing::IsEmpty());
}

}  // namespace
}  // namespace game
