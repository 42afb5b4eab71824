#include "content/scenes/prison/floor_plan.h"
#include "foundation/scenes/scene_loader.h"
#include "support/dig_site_test.h"

namespace game {
namespace {

class LevelArrivalTest : public support::DigSiteTest {
protected:
    /// The player owns the second cell, won from its inmate, and the day has begun.
    void SetUp() override {
        DigSiteTest::SetUp();
        Record().PrisonLevelData().roomIndex = 1;
        Record().PrisonLevelData().clearedRooms = {1};
        Reload();
    }

    static float FromSpawnOf(int cell) {
        return engine::Distance(Player().GetTransform().Position(), content::plan::CellAt(cell).spawn.position);
    }
};

// Leaving for the ring from inside his cell keeps no place for the way back; the first cell, where the scene puts him,
// is no longer his, and standing in it would keep him digging by day, over a shaft that lets a digger through.
TEST_F(LevelArrivalTest, BackFromTheSlapRingFromInsideHisCellHeIsInHisOwnCellAndWalks) {
    ASSERT_LT(FromSpawnOf(1), 0.5f);
    RunFor(1);
    ASSERT_EQ(Player().PlayerRoomState(), RoomPartType::Room);

    Loader().LoadLevelSlap(engine::LoadMode::Single);
    RunFor(1);
    GoTo(SceneType::Dig);
    RunFor(1);
    EXPECT_LT(FromSpawnOf(1), 0.5f);
    EXPECT_FALSE(Player().miningEnabled);
    EXPECT_GT(Player().GetTransform().Position().y, -0.5f);
}

}  // namespace
}  // namespace game
