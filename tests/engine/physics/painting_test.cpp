/*
 * Moves a brush sphere over a paintable dirt layer and checks the cleaned share, the number of
 * update events and the pixels that are shown. The floor carries the renderer, the layer and the
 * counter together, while the brush is an object of its own that paints as frames run. A test
 * moves the brush or sets a colour, steps the world, and then reads the counter or the texture.
 * Fades work in the opposite direction and bring the dirt back.
 */
#include "engine/physics/painting.h"

#include "engine/render/mesh_renderer.h"
#include "physics_test.h"

namespace engine {
namespace {

/// A floor of 10 by 20 units around (100, 0, 0), and a brush of radius 1 held high above it.
class PaintingTest : public PhysicsTest {
protected:
    PaintingTest() {
        // Doubles the layer's size of 5 by 10 to 10 by 20 units in the world, which is the area of
        // 200 used below.
        floor.GetTransform().SetLocalScale({2, 1, 2});
        dirt.size = {5, 10};
        dirt.Activate();
        brush.radius = 1;
        counter.onUpdated.Add(&counter, [this] { ++updates; });
    }

    void MoveBrush(Vector3 position) {
        brush.GetTransform().SetPosition(position);
        Step();
    }

    SceneObject& floor = Place({100, 0, 0});
    MeshRenderer& renderer = floor.AddComponent<MeshRenderer>();
    PaintableTexture& dirt = floor.AddComponent<PaintableTexture>();
    ChangeCounter& counter = floor.AddComponent<ChangeCounter>();
    PaintSphere& brush = Place({100, 9, 0}).AddComponent<PaintSphere>();
    int updates = 0;
};

TEST_F(PaintingTest, ABrushCleansAnUnbrokenTrackThatIsCountedAndShown) {
    Step(5);
    EXPECT_EQ(counter.Ratio(), 0);
    EXPECT_EQ(updates, 1);

    // The stops are 2.5 apart and the brush is only 2 wide, so separate dabs would leave gaps
    // between them.
    for (const float z : {2.0f, 4.5f, 7.0f}) MoveBrush({103, 0, z});
    Step(5);
    // An unbroken track from z = 2 to 7 is a strip 2 wide and 5 long with a half disc of radius 1
    // at each end.
    EXPECT_NEAR(counter.Ratio() * 200, kPi + 2 * 5, 0.5f);
    // One update at the start and one for each of the three moves; the resting frames add none.
    EXPECT_EQ(updates, 4);

    const TexturePtr shown = renderer.overrides.FindTexture(material_property::kBaseMap);
    EXPECT_EQ(shown->Pixel(51, 90).a, 0);
    EXPECT_EQ(shown->Pixel(12, 90).a, 255);
    EXPECT_EQ(shown->Pixel(51, 38).a, 255);

    dirt.Clear();
    EXPECT_EQ(dirt.CleanShare(), 0);
}

TEST_F(PaintingTest, AStretchedBrushCleansAStripAndADisabledCounterSaysNothing) {
    counter.SetEnabled(false);
    // The stretch makes the brush a strip 2 wide that runs past both ends of the floor, so it
    // cleans 2 / 10 of the area.
    brush.scale = {1, 1, 300};
    MoveBrush({100, 0, 0});
    EXPECT_EQ(updates, 0);
    counter.SetEnabled(true);
    Step();
    EXPECT_NEAR(counter.Ratio(), 0.2f, 0.02f);
}

TEST_F(PaintingTest, AFadeBringsTheDirtBackAtItsSpeed) {
    // Clearing with a transparent colour leaves the layer clean. The opaque colour set afterwards
    // is what the fade works towards.
    dirt.color = kWhite.WithAlpha(0);
    dirt.Clear();
    dirt.color = kWhite;
    floor.AddComponent<GradualFade>().speed = 0.6f;
    RunFor(0.5f);
    // Half a second at a speed of 0.6 gives an alpha of 0.3. At that strength the counter still
    // takes the whole layer as clean.
    EXPECT_NEAR(dirt.ShownTexture()->Pixel(3, 3).a, 0.3f * 255, 4);
    EXPECT_EQ(counter.Ratio(), 1);
    RunFor(1.5f);
    EXPECT_EQ(dirt.ShownTexture()->Pixel(3, 3).a, 255);
    EXPECT_EQ(counter.Ratio(), 0);
}

TEST_F(PaintingTest, AFadeShowsThePatternStretchedOverTheLayerAndLeavesARestingLayerAlone) {
    const auto pattern = std::make_shared<Texture>(2, 2);
    pattern->SetPixel(0, 0, {255, 0, 0, 255});
    pattern->SetPixel(1, 0, {0, 255, 0, 255});
    pattern->SetPixel(0, 1, {0, 0, 255, 255});
    pattern->SetPixel(1, 1, {255, 255, 255, 255});
    dirt.pattern = pattern;
    dirt.color = kWhite.WithAlpha(0);
    dirt.Clear();
    dirt.color = kWhite;
    floor.AddComponent<GradualFade>().speed = 0.6f;
    RunFor(2);

    // The layer is 50 by 100 cells: each of the pattern's pixels covers a quarter of it.
    const TexturePtr shown = dirt.ShownTexture();
    EXPECT_EQ(shown->Pixel(10, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shown->Pixel(40, 10), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(shown->Pixel(10, 90), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shown->Pixel(49, 99), (Color32{255, 255, 255, 255}));

    // Two seconds at 0.6 are more than a full fade, so the layer is at rest here and its texture
    // must not be written again.
    const auto revision = shown->Revision();
    RunFor(0.5f);
    EXPECT_EQ(shown->Revision(), revision);
}

}  // namespace
}  // namespace engine
