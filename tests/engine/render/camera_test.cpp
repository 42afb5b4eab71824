/*
 * Checks how a camera maps world points to pixels or viewport fractions and back, and which camera
 * counts as the main one. The mapping tests cover perspective and orthographic projection alike.
 * Screen x and y grow rightwards and upwards from the lower left corner, and z carries the
 * distance ahead of the camera.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "support/world_test.h"

namespace engine {
namespace {

using support::IsAt;
using support::IsNear;
using CameraTest = support::WorldTest;

TEST_F(CameraTest, ScreenPointsRunRightAndUpAndCarryTheDistance) {
    Screen::SetSize(500, 1000);
    Camera& camera = Spawn<Camera>();
    camera.lens = {.fieldOfView = 90, .orthographicSize = 5};
    // At 90 degrees, half the height seen 10 units away is 10 and fills 500 pixels, so a unit is
    // 50 pixels: x = 250 + 50 and y = 500 + 5 * 50.
    EXPECT_THAT(camera.WorldToScreenPoint({1, 5, 10}), IsAt(300, 750, 10));
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -1}).z, 0);
    EXPECT_TRUE(std::isfinite(camera.WorldToScreenPoint({1, 1, 0}).x));

    camera.orthographic = true;
    // Half the height is now 5 at any distance, so a unit is 100 pixels.
    EXPECT_THAT(camera.WorldToScreenPoint({1, 5, 10}), IsAt(350, 1000, 10));
}

TEST_F(CameraTest, ScreenPointsAndRaysLeadBackToTheWorld) {
    Camera& camera = Spawn<Camera>();
    camera.GetTransform().SetLocalPose({3, 12, -8}, Euler(50, 20, 5), Vector3(2));
    const Vector3 point(4, 0.5f, 2);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsNear(point, 1e-3f));
        const Ray ray = camera.ScreenPointToRay(Vector2(onScreen));
        EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point, 1e-3f));
    }
}

// A tall phone sees as far to either side as the screen the lens was chosen for, and more above and below; a wider
// screen keeps the lens as it is. Both projections alike.
TEST_F(CameraTest, AScreenNarrowerThanTheLensIsChosenForSeesAsFarAcross) {
    Camera& camera = Spawn<Camera>();
    camera.lens = {.fieldOfView = 90, .orthographicSize = 5};
    camera.narrowestAspect = 0.5f;
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // Half the height seen at a distance of 10.
        const float half = orthographic ? 5 : 10;
        Screen::SetSize(400, 1000);
        // An aspect of 0.4 keeps the width of 0.5 * half, so the height seen grows to 0.5 / 0.4 =
        // 1.25 times half, and a point at half lands at 0.5 + 0.5 / 1.25 = 0.9.
        EXPECT_THAT(camera.WorldToViewportPoint({half * 0.5f, half, 10}), IsAt(1, 0.5f + 0.5f * 0.8f, 10))
            << orthographic;
        Screen::SetSize(500, 1000);
        EXPECT_THAT(camera.WorldToViewportPoint({half * 0.5f, half, 10}), IsAt(1, 1, 10)) << orthographic;
        Screen::SetSize(800, 1000);
        EXPECT_THAT(camera.WorldToViewportPoint({half * 0.8f, half, 10}), IsAt(1, 1, 10)) << orthographic;
        // With 0 the lens keeps its height on the narrow screen too, and 0.4 * half is all that
        // fits to one side.
        camera.narrowestAspect = 0;
        Screen::SetSize(400, 1000);
        EXPECT_THAT(camera.WorldToViewportPoint({half * 0.4f, half, 10}), IsAt(1, 1, 10)) << orthographic;
        camera.narrowestAspect = 0.5f;
    }
}

TEST_F(CameraTest, TheMainCameraIsTheHighestThenTheLatestWithoutATexture) {
    Camera& first = Spawn<Camera>();
    Camera& second = Spawn<Camera>();
    Spawn<Camera>().targetTexture = std::make_shared<Texture>(4, 4);
    EXPECT_EQ(Camera::Main().Get(), &second);
    first.order = 1;
    EXPECT_EQ(Camera::Main().Get(), &first);
    first.SetEnabled(false);
    Destroy(second);
    Step();
    // The one camera left draws into a texture, so it does not count.
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace engine
