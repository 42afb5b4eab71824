#include "digging/level/way_back_hint.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/scenes/prison/floor_plan.h"
#include "digging/ladders/ladder_controller.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "engine/world/lookup.h"
#include "firstplay/devtools/hack.h"
#include "prison/rooms/prison_room.h"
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

// A mine without a ladder of its own is told the way to the nearest ladder that can be climbed, and a ladder switched
// off meanwhile, as a won cell's is, is passed over.
TEST_F(WayBackHintTest, AMineWithoutALadderOfItsOwnIsShownTheNearestOneThatCanBeClimbed) {
    Remote().powerUpDataCollection.enabled = false;
    // Along the tunnel, clear of the shaft's ladder, which grows all the while.
    ASSERT_NO_FATAL_FAILURE(WalkIntoTheTunnel());

    const auto ladders = engine::FindComponents<LadderController>();
    const auto ladder = [&](int cell) -> LadderController& {
        const auto found = std::ranges::find_if(
            ladders, [cell](const auto& each) { return each->GetObject().Name() == fmt::format("Ladder{}", cell); });
        return **found;
    };
    ASSERT_TRUE(ladder(0).CanInteract());
    PrisonLevelController::Instance()->GetLastRoom()->ladderController = {};
    SetFlag("countdown", true);
    RunFor(0.5f);
    EXPECT_EQ(Hint().Shown(), "Walk left to the ladder!") << "back to the shaft he came down";

    ladder(0).SetActivity(false);
    RunFor(0.1f);
    EXPECT_EQ(Hint().Shown(), "Walk right to the ladder!") << "on to the next cell's";

    for (const auto& each : ladders) each->SetActivity(false);
    RunFor(0.1f);
    EXPECT_EQ(Hint().Shown(), "");
}

}  // namespace
}  // namespace game
