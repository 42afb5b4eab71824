/*
 * Checks the geometry of splines and the movement of followers along them. MakeSpline builds a
 * path whose points are named by index, and Follow sets a follower on it that records in _events
 * the name of each point reached and "end" at the end. The tests let game time run and compare
 * that list, the position or the distance with values worked out from speed and length. All
 * followers of one test write to the same list, so its order also shows who reported first.
 */
#include "engine/spline/spline.h"

#include "engine/spline/spline_follower.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using support::IsAt;
using testing::ElementsAre;

class SplineTest : public support::WorldTest {
protected:
    /// Its points are named "0", "1" and so on.
    Spline& MakeSpline(std::vector<Vector3> positions, SplineShape shape = SplineShape::Straight) {
        return Spawn<Spline>([&](Spline& spline) {
            spline.shape = shape;
            for (Vector3 position : positions) spline.AddPoint(position, std::to_string(spline.points.size()));
        });
    }

    // The recording listeners are added here, before a test adds its own, and the follower starts
    // without a call to Play.
    SplineFollower& Follow(Spline& spline, float speed) {
        SplineFollower& follower = Spawn<SplineFollower>();
        follower.SetPath(spline);
        follower.speed = speed;
        follower.onControlPointReached.Add(
            [this](const SplineMoveEvent& event) { _events.push_back(event.point->GetObject().Name()); });
        follower.onEndReached.Add([this] { _events.push_back("end"); });
        return follower;
    }

    std::vector<std::string> _events;
};

TEST_F(SplineTest, MeasuresInWorldSpaceAndFollowsItsPoints) {
    Spline& spline = MakeSpline({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    EXPECT_FLOAT_EQ(spline.Length(), 7);
    EXPECT_THAT(spline.PositionAt(5), IsAt(3, 0, 2));
    EXPECT_THAT(spline.PositionAt(99), IsAt(3, 0, 4));
    // The nearest point on the path is (3, 0, 3), which lies 3 along the first section and 3 along
    // the second.
    EXPECT_FLOAT_EQ(spline.NearestDistance({5, 1, 3}), 6);

    // The sections now measure 3 and 1, and the scale of the spline's own transform doubles their
    // sum to 8.
    spline.points[2]->GetTransform().SetLocalPosition({3, 0, 1});
    spline.GetTransform().SetLocalScale(Vector3(2));
    EXPECT_FLOAT_EQ(spline.Length(), 8);
}

TEST_F(SplineTest, SmoothPathPassesThroughItsPointsAtAnEvenPace) {
    Spline& circle = MakeSpline({{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}}, SplineShape::Smooth);
    circle.closed = true;
    EXPECT_NEAR(circle.Length(), 2 * kPi * 5, 2);
    // By symmetry a quarter of the length ends on the second point. This fails if distance is
    // mapped to the curve unevenly.
    EXPECT_THAT(circle.PositionAt(circle.Length() / 4), IsAt(0, 0, 5));
    for (float at = 0; at < circle.Length() - 1; at += 0.7f) {
        EXPECT_NEAR(Distance(circle.PositionAt(at), circle.PositionAt(at + 0.2f)), 0.2f, 0.002f);
    }
}

TEST_F(SplineTest, ReportsEveryPointOnceAtAnySpeedAndInBothDirections) {
    // Points 1 and 2 coincide, so the section between them has neither length nor direction; both
    // must still be reported and the follower must keep facing along the path.
    Spline& spline = MakeSpline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, SplineShape::Smooth);
    // At 5000 the whole path fits in a single frame, so all its points have to be reported in that
    // frame, in order.
    for (float speed : {1.5f, 5000.0f}) {
        _events.clear();
        SplineFollower& follower = Follow(spline, speed);
        RunFor(2);
        EXPECT_THAT(follower.GetTransform().Forward(), IsAt(1, 0, 0));
        // Setting the direction is enough to leave the end again. Point 3, where the follower
        // already stands, is not reported a second time.
        follower.direction = SplineDirection::Backward;
        RunFor(2);
        EXPECT_THAT(_events, ElementsAre("1", "2", "3", "end", "2", "1", "0", "end"));
        EXPECT_THAT(follower.GetTransform().Position(), IsAt(0, 0, 0));
        EXPECT_THAT(follower.GetTransform().Forward(), IsAt(-1, 0, 0));
    }
}

TEST_F(SplineTest, PausedAtAPointItStandsOnItAndResumesWithoutRepeating) {
    Spline& spline = MakeSpline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    SplineFollower& follower = Follow(spline, 7);
    // At speed 7 a frame covers about 0.12, so point 1 is passed in the middle of a frame, yet the
    // follower has to stand exactly on it. The listener also pauses at the last point, and the end
    // is still reported there.
    follower.onControlPointReached.Add(&follower, &SplineFollower::Pause);
    RunFor(1);
    EXPECT_THAT(follower.GetTransform().Position(), IsAt(1, 0, 0));

    follower.Play();
    RunFor(1);
    EXPECT_THAT(_events, ElementsAre("1", "2", "end"));
}

TEST_F(SplineTest, HandedToAnotherPathAtTheEndItCarriesOn) {
    Spline& first = MakeSpline({{0, 0, 0}, {1, 0, 0}});
    Spline& second = MakeSpline({{1, 0, 0}, {1, 0, 5}});
    SplineFollower& follower = Follow(first, 2);
    // The first path takes 0.5 s, and the other 0.5 s give 1 unit on the second. The tolerance of
    // 0.04 leaves room for one frame of travel, 2 / 60 = 0.033.
    follower.onEndReached.Add([&] {
        follower.SetPath(second);
        follower.SetDistance(0);
    });
    RunFor(1);
    EXPECT_THAT(follower.GetTransform().Position(), IsAt(1, 0, 1, 0.04f));
    EXPECT_THAT(_events, ElementsAre("1", "end"));
}

TEST_F(SplineTest, PlacedOnTheEndOrOnAPathWithoutLengthItStillFinishes) {
    Follow(MakeSpline({{0, 0, 0}, {1, 0, 0}}), 1).SetDistance(1);
    // A speed in paths per second on a path of length zero must not keep the follower from
    // reporting its last point and the end.
    Follow(MakeSpline({{2, 0, 0}, {2, 0, 0}}, SplineShape::Smooth), 1).speedUnit = SplineSpeedUnit::PathsPerSecond;
    RunFor(0.2f);
    EXPECT_THAT(_events, ElementsAre("1", "end", "1", "end"));
}

TEST_F(SplineTest, KeepsItsDistanceOnAPathThatGrows) {
    Spline& ladder = MakeSpline({{0, 0, 0}, {0, -2, 0}});
    SplineFollower& follower = Follow(ladder, 4);
    RunFor(1);
    // The follower has finished at distance 2. It keeps that distance, not its share of the path,
    // and covers the remaining 3 in 0.75 s, so the last point and the end are reported anew.
    ladder.points[1]->GetTransform().SetLocalPosition({0, -5, 0});
    EXPECT_FLOAT_EQ(follower.Distance(), 2);
    RunFor(1);
    EXPECT_THAT(follower.GetTransform().Position(), IsAt(0, -5, 0));
    EXPECT_THAT(_events, ElementsAre("1", "end", "1", "end"));
}

TEST_F(SplineTest, LoopsAndTurnsBackWithoutLosingTime) {
    Spline& spline = MakeSpline({{0, 0, 0}, {1, 0, 0}});
    SplineFollower& looping = Follow(spline, 1.7f);
    SplineFollower& turning = Follow(spline, 1.7f);
    looping.clamping = SplineClamping::Loop;
    turning.clamping = SplineClamping::PingPong;
    // One second at 1.7 passes the end by 0.7: the looping follower is then at 0.7, the turning
    // one at 2 - 1.7 = 0.3.
    Step(60);
    EXPECT_NEAR(looping.Distance(), 0.7f, 1e-3f);
    EXPECT_NEAR(turning.Distance(), 0.3f, 1e-3f);
}

TEST_F(SplineTest, APooledFollowerFliesAgainInTheSameTime) {
    SplineFollower& icon = Follow(MakeSpline({{0, 0, 0}, {800, 0, 0}}), 2);
    icon.speedUnit = SplineSpeedUnit::PathsPerSecond;
    icon.rewindOnEnable = true;
    // The object is deactivated from within the report of the last point, which is why no "end"
    // appears in the events.
    icon.onControlPointReached.Add([&] { icon.GetObject().SetActive(false); });
    for (int flight = 0; flight < 2; ++flight) {
        icon.GetObject().SetActive(true);
        // Two paths per second make a flight of 30 frames whatever the length, so the icon is
        // still active after 28 and gone after 32. Without the rewind the second flight would
        // begin at the end.
        Step(28);
        EXPECT_TRUE(icon.IsActiveAndEnabled());
        Step(4);
        EXPECT_FALSE(icon.IsActiveAndEnabled());
    }
    EXPECT_THAT(_events, ElementsAre("1", "1"));
}

}  // namespace
