/*
 * Sets a cart's position along a DollyPath as a share of its length, steps the world and checks
 * where the cart ends up, including shares outside 0 to 1 and paths without length.
 */
#include "engine/camera/dolly.h"

#include "support/world_test.h"

namespace engine {
namespace {

using support::IsAt;

class DollyTest : public support::WorldTest {
protected:
    DollyTest() {
        cart.path = path;
        cart.units = DollyCart::Units::Normalized;
    }

    Vector3 RideTo(float position) {
        cart.position = position;
        Step();
        return cart.GetTransform().Position();
    }

    DollyPath& path = Spawn<DollyPath>();
    DollyCart& cart = Spawn<DollyCart>();
};

TEST_F(DollyTest, RidesAtAnEvenPaceAndStopsAtTheEnds) {
    // The middle waypoint is off-centre, so an even share per segment would fail: 0.25 must give x
    // = 2.5, not 1.5.
    path.waypoints = {{{0, 0, 0}}, {{3, 0, 0}}, {{10, 0, 0}}};
    for (const float share : {-1.0f, 0.0f, 0.25f, 0.8f, 1.0f, 2.0f}) {
        EXPECT_THAT(RideTo(share), IsAt(Clamp01(share) * 10, 0, 0, 0.02f));
    }
    EXPECT_THAT(cart.GetTransform().Forward(), IsAt(1, 0, 0));
}

TEST_F(DollyTest, FollowsWaypointsThatMove) {
    path.waypoints = {{{0, 0, 0}}, {{1, 0, 0}}, {{10, 0, 0}}};
    RideTo(0.5f);
    path.waypoints[1].position = {5, 4, 0};
    // Needed after editing a waypoint in place, since the path keeps measured distances. Both legs
    // are now equally long, so half the length falls on the moved waypoint.
    path.InvalidateDistanceCache();
    EXPECT_THAT(RideTo(0.5f), IsAt(5, 4, 0, 0.02f));
}

TEST_F(DollyTest, CopesWithPathsOfNoLength) {
    // Covers no waypoint, a single one and three on the same spot, where the total length to
    // divide by is zero.
    for (const int count : {0, 1, 3}) {
        path.waypoints.assign(count, {});
        EXPECT_THAT(RideTo(0.5f), IsAt(0, 0, 0)) << count;
    }
}

}  // namespace
}  // namespace engine
