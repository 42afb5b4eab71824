/*
 * Checks the interface kit by what ends up on the screen: where elements lie, which buttons can be
 * tapped, which texts show, and how icons fill their pictures. Elements are built on a canvas, the
 * world is stepped where layout has to settle, and OnScreen turns their rectangles into screen
 * coordinates for comparison.
 */
#include "content/art/ui_kit.h"

#include "engine/core/screen.h"
#include "support/ui_test.h"

namespace content {
namespace {

using engine::Ref;
using UiKitTest = support::UiTest;

// Maps two opposite corners, which are the least and greatest ones as long as the element is
// neither turned nor mirrored.
engine::Rect OnScreen(Ref<engine::UiRect> rect) {
    const engine::Transform& transform = rect->GetTransform();
    return {transform.TransformPoint({rect->LocalRect().min, 0}), transform.TransformPoint({rect->LocalRect().max, 0})};
}

TEST_F(UiKitTest, PlacementDoesNotDependOnTheOrderOfCalls) {
    const auto canvas = kit::ScreenCanvas(engine::SceneObject::Create("Hud"));
    // On a screen of 540 by 960, the offset puts the top right corner at 530, 940, and a size of
    // 90 by 40 puts the other at 440, 900. The row below reaches the same width from its content:
    // 40 + 10 + 40.
    const engine::Rect expected{{440, 900}, {530, 940}};
    EXPECT_EQ(OnScreen(kit::Card(canvas, "A").Size(90, 40).At(kit::align::kTopRight, {-10, -20})), expected);
    EXPECT_EQ(OnScreen(kit::Card(canvas, "B").At(kit::align::kTopRight, {-10, -20}).Size(90, 40)), expected);

    const auto row = kit::Row(canvas, "C", 10).At(kit::align::kTopRight, {-10, -20});
    kit::Icon(row, "gold", 40);
    kit::Icon(row, "🐀", 40);
    Step();
    EXPECT_EQ(OnScreen(row), expected);
}

// The joystick and the Dig button lie behind the popup on purpose: neither may respond while it is
// open, on tall screens or wide ones.
TEST_F(UiKitTest, APopupCoversTheGameAndCanBeUsedOnEveryShapeOfScreen) {
    const auto canvas = kit::ScreenCanvas(engine::SceneObject::Create("Hud"));
    kit::Joystick(canvas);
    kit::RoundButton(canvas, "Dig", "pickaxe").At(kit::align::kBottomRight);
    const auto popup = kit::Popup(canvas, "Offer", "Lucky find", {500, 900});
    const auto claim = kit::TextButton(popup.body, "Claim", "<icon=ad>Claim").At(kit::align::kBottom);

    for (const auto& [width, height] : {std::pair(540, 1260), std::pair(720, 960), std::pair(1080, 1920)}) {
        engine::Screen::SetSize(width, height);
        // The new size reaches the layout with a step, so nothing is measured before it.
        Step();
        const engine::Rect screen{{0, 0}, {width, height}};
        EXPECT_TRUE(screen.Contains(OnScreen(popup.content).min) && screen.Contains(OnScreen(popup.content).max));
        EXPECT_THAT(engine::ui::TappableButtons(), testing::ElementsAre(&*popup.close, &*claim));
        EXPECT_THAT(engine::ui::VisibleTexts(), testing::ElementsAre("Lucky find", "Claim"));
        EXPECT_FALSE(HoldStick({1, 0}));
    }
}

// The width serves as the height too, so icons must be square. Pixels with alpha under 200 are
// ignored, which lets soft edges touch the border. An icon 64 pixels wide needs more than 512
// solid ones.
TEST(Icons, EachHasAPictureThatKeepsClearOfItsEdges) {
    for (const std::string_view name : icons::Names()) {
        const engine::SpritePtr icon = icons::Get(name);
        const int side = int(icon->rect.Width());
        int solid = 0, solidOnEdge = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (icon->texture->Pixel(int(icon->rect.min.x) + x, int(icon->rect.min.y) + y).a < 200) continue;
                ++solid;
                solidOnEdge += x == 0 || y == 0 || x == side - 1 || y == side - 1;
            }
        }
        EXPECT_GT(solid, side * side / 8) << name;
        EXPECT_EQ(solidOnEdge, 0) << name;
    }
    EXPECT_THROW(icons::Get("no such icon"), std::invalid_argument);
}

}  // namespace
}  // namespace content
