#include "digging/level/way_back_hint.h"

#include "engine/world/lookup.h"
#include "support/dig_site_test.h"

namespace game {
namespace {

/// The first cell's mine, with the countdown running.
class WayBackHintTest : public support::DigSiteTest {
protected:
    static const WayBackHint& Hint() { return *engine::FindComponent<WayBackHint>(engine::Inactive::Include); }
};

// At the head of the shaft, where the mine's camera leaves him, he is out of it: walking to the ladder would take him
// down again, and what frees him is a step back into the cell.
TEST_F(WayBackHintTest, AtTheHeadOfTheShaftTheWayIsBackIntoTheCell) {
    EnterMine();
    ASSERT_TRUE(Holds("in_mine"));
    SetFlag("countdown", true);
    RunFor(0.5f);
    EXPECT_EQ(Hint().Shown(), "Walk back into the cell!");

    // Busted or caught, there is no way back to tell.
    for (const char* flag : {"failed_panel", "caught"}) {
        SetFlag(flag, true);
        RunFor(0.1f);
        EXPECT_EQ(Hint().Shown(), "") << flag;
        SetFlag(flag, false);
        RunFor(0.1f);
        EXPECT_NE(Hint().Shown(), "") << flag;
    }
    SetFlag("countdown", false);
    RunFor(0.1f);
    EXPECT_EQ(Hint().Shown(), "");
}

}  // namespace
}  // namespace game
