/*
 * Checks how rectangles get their place and size: from anchors when the window or the parent
 * changes, and from column, row and grid layouts when their children do. Most tests change
 * something, let a frame pass with Step and compare positions worked out by hand; RebuildLayout
 * gives the result without waiting for a frame. Children of a layout are measured to their centres
 * from its top left corner, so their y values are negative. The last test checks that hits agree
 * with what a camera sees.
 */
#include "engine/ui/layout.h"

#include "canvas_test.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_tweens.h"

namespace engine {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchoredRectanglesFollowTheWindowEvenWhileInactive) {
    UiRect& corner = Add(canvas).GetRect();
    corner.SetAnchors(align::kTopRight, align::kTopRight);
    corner.SetAnchoredPosition({-60, -60});
    UiRect& sheet = Add(canvas).GetRect();
    sheet.SetAnchors({0, 0}, {1, 1});
    sheet.SetOffsets({10, 20}, {-10, -20});
    sheet.GetObject().SetActive(false);
    EXPECT_THAT(PointOf(corner), IsPoint(480, 900));

    Screen::SetSize(1440, 1920);
    Step();
    // The canvas scales by the smaller of 1440 / 540 and 1920 / 960, which is 2, and becomes 720 x
    // 960 units. The corner's 60 units are then 120 pixels, and the sheet is 720 - 20 by 960 - 40.
    EXPECT_THAT(PointOf(corner), IsPoint(1320, 1800));
    EXPECT_THAT(sheet.Size(), IsPoint(700, 920));

    Screen::SetSize(540, 1260);
    Step();
    EXPECT_THAT(sheet.Size(), IsPoint(520, 1220));
}

TEST_F(LayoutTest, TheTransformAndTheAnchoredPositionAreOne) {
    UiRect& rect = Add(canvas).GetRect();
    rect.SetAnchors(align::kBottomLeft, align::kBottomLeft);
    rect.GetTransform().SetPosition({30, 40, 0});
    EXPECT_THAT(rect.AnchoredPosition(), IsPoint(30, 40));

    tween::AnchoredMoveY(rect, 200, 1);
    // The tween on the rectangle has its transform as target, so it is found and completed through
    // that.
    tween::CompleteOf(rect.GetTransform());
    EXPECT_THAT(rect.GetTransform().Position(), support::IsAt(30, 200, 0));
}

TEST_F(LayoutTest, ALiftedRectangleKeepsItsLookAndFindsItsWayBack) {
    Image& home = Add(canvas, {200, 100}, {50, -300});
    UiRect& rect = Add(home).GetRect();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({10, 10}, {-10, -10});

    rect.GetTransform().SetParent(&canvas.GetTransform());
    Step();
    // The anchors stretched the rectangle over its old parent. Taken over unchanged, they would
    // stretch it over the canvas, so size and place have to be kept through the move.
    EXPECT_THAT(rect.Size(), IsPoint(180, 80));
    EXPECT_THAT(PointOf(rect), IsPoint(320, 180));

    rect.GetTransform().SetParent(&home.GetTransform());
    EXPECT_THAT(rect.OffsetMin(), IsPoint(10, 10));
    EXPECT_THAT(rect.OffsetMax(), IsPoint(-10, -10));
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenButLeavesThemFreeBetweenChanges) {
    auto& column = Add<ColumnLayout>(canvas);
    column.spacing = 10;
    column.padding.top = 5;
    column.fitHeight = true;
    UiRect& first = Add(column, {50, 40}).GetRect();
    UiRect& second = Add(column, {50, 20}).GetRect();
    RebuildLayout(column.GetRect());
    EXPECT_FLOAT_EQ(column.GetRect().Height(), 75);
    // Padding 5, the first child's 40, spacing 10 and half of 20 make 65.
    EXPECT_THAT(second.AnchoredPosition(), IsPoint(50, -65));

    // A child moved by hand is no reason to lay out again. The next change of order, activity,
    // padding or size is, and puts the children back in line.
    second.SetAnchoredPosition({0, 0});
    Step();
    EXPECT_THAT(second.AnchoredPosition(), IsPoint(0, 0));

    second.GetTransform().SetAsFirstSibling();
    Step();
    EXPECT_THAT(first.AnchoredPosition(), IsPoint(50, -55));

    second.GetObject().SetActive(false);
    Step();
    EXPECT_THAT(first.AnchoredPosition(), IsPoint(50, -25));
    column.padding.top = 0;
    Step();
    EXPECT_THAT(first.AnchoredPosition(), IsPoint(50, -20));

    first.SetHeight(30);
    Step();
    EXPECT_FLOAT_EQ(column.GetRect().Height(), 30);

    Destroy(first.GetObject());
    // The object is gone only after the destruction has been carried out, so the column gets a
    // second frame to close up.
    Step(2);
    EXPECT_FLOAT_EQ(column.GetRect().Height(), 0);
}

TEST_F(LayoutTest, AFullColumnWrapsIntoShorterColumnsBesideItAndClosesUpAgain) {
    auto& column = Add<ColumnLayout>(canvas, {50, 0});
    column.spacing = 10;
    column.fitHeight = true;
    column.alignment = align::kTop;
    column.wrapAt = 100;
    column.wrapSide = -1;
    column.wrapStart = 30;
    column.wrapLength = 90;
    std::vector<UiRect*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Add(column, {50, 40}).GetRect());
    Step();
    // Two cells and a gap take 90, and a third would need 140, more than the 100 allowed. The
    // wrapped columns reach down to 30 + 90 = 120, but the fitted height counts the first one
    // only.
    EXPECT_FLOAT_EQ(column.GetRect().Height(), 90);
    EXPECT_THAT(cells[1]->AnchoredPosition(), IsPoint(25, -70));
    // One step to the left is a cell and a gap, 25 - 60 = -35. The column starts 30 down, so its
    // first centre is at 30 + 20 = 50.
    EXPECT_THAT(cells[2]->AnchoredPosition(), IsPoint(-35, -50));
    EXPECT_THAT(cells[3]->AnchoredPosition(), IsPoint(-35, -100));
    EXPECT_THAT(cells[4]->AnchoredPosition(), IsPoint(-95, -50));

    cells[1]->GetObject().SetActive(false);
    Step();
    EXPECT_THAT(cells[2]->AnchoredPosition(), IsPoint(25, -70));
    EXPECT_THAT(cells[4]->AnchoredPosition(), IsPoint(-35, -100));

    // On the other side, and with a cell too long for any line, which takes one to itself.
    column.wrapSide = 1;
    cells[0]->SetSize({50, 120});
    Step();
    // Here the height goes past the wrapping limit, since the long cell cannot be split.
    EXPECT_FLOAT_EQ(column.GetRect().Height(), 120);
    EXPECT_THAT(cells[2]->AnchoredPosition(), IsPoint(85, -50));
    EXPECT_THAT(cells[3]->AnchoredPosition(), IsPoint(85, -100));
    EXPECT_THAT(cells[4]->AnchoredPosition(), IsPoint(145, -50));
}

TEST_F(LayoutTest, AFullColumnCanGoOnAtTheFarSideOfItsRectangleAndInwards) {
    auto& column = Add<ColumnLayout>(canvas, {300, 0});
    column.spacing = 10;
    column.fitHeight = true;
    column.alignment = align::kTopRight;
    column.wrapAt = 100;
    column.wrapSide = -1;
    column.wrapInside = true;
    column.wrapStart = 30;
    column.wrapLength = 90;
    std::vector<UiRect*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Add(column, {50, 40}).GetRect());
    Step();
    EXPECT_FLOAT_EQ(column.GetRect().Width(), 300);
    EXPECT_THAT(cells[1]->AnchoredPosition(), IsPoint(275, -70));
    // The first wrapped column goes to the opposite edge, with its centre at 25, and the next one
    // comes inwards by 60 to 85. The width of 300 therefore stays as it is.
    EXPECT_THAT(cells[2]->AnchoredPosition(), IsPoint(25, -50));
    EXPECT_THAT(cells[3]->AnchoredPosition(), IsPoint(25, -100));
    EXPECT_THAT(cells[4]->AnchoredPosition(), IsPoint(85, -50));

    column.alignment = align::kTopLeft;
    column.wrapSide = 1;
    RebuildLayout(column.GetRect());
    EXPECT_THAT(cells[1]->AnchoredPosition(), IsPoint(25, -70));
    EXPECT_THAT(cells[2]->AnchoredPosition(), IsPoint(275, -50));
    EXPECT_THAT(cells[4]->AnchoredPosition(), IsPoint(215, -50));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrame) {
    auto& column = Add<ColumnLayout>(canvas, {300, 0});
    column.fitHeight = column.stretchChildren = true;
    auto& row = Add<RowLayout>(column);
    // The row wants to fit its width while the column stretches it to 300, and the column has to
    // win. That leaves 300 - 100 = 200 for the label, whose wrapped height then sets the height of
    // row and column, all within a single frame.
    row.fitWidth = row.fitHeight = true;
    Add(row, {100, 10});
    auto& label = Add<Label>(row);
    label.GetRect().flex = 1;
    label.style = {.size = 20, .wrap = true};
    label.GetObject().AddComponent<TextFitter>();
    label.SetText("A sentence that needs two lines");
    Step();
    EXPECT_THAT(label.GetRect().Size(), IsPoint(200, 48));
    EXPECT_THAT(column.GetRect().Size(), IsPoint(300, 48));
    EXPECT_FALSE(static_cast<Layout&>(row).Update(false)) << "the row still fights its column over the width";
}

TEST_F(LayoutTest, AGridFillsAsManyColumnsAsFit) {
    auto& grid = Add<GridLayout>(canvas, {330, 0});
    grid.spacing = {10, 20};
    grid.alignment = align::kTopLeft;
    grid.fitHeight = true;
    for (int i = 0; i < 6; ++i) Add(grid);
    UiRect& seventh = Add(grid, {1, 1}).GetRect();
    Step();
    // Three cells and two gaps take 320 of the 330. Seven children need three rows: 3 * 100 + 2 *
    // 20 = 340. The last one starts the third row and gets the full cell size despite its own size
    // of 1.
    EXPECT_FLOAT_EQ(grid.GetRect().Height(), 340);
    EXPECT_THAT(seventh.AnchoredPosition(), IsPoint(50, -290));
    EXPECT_THAT(seventh.Size(), IsPoint(100, 100));
}

TEST_F(LayoutTest, CameraAndWorldCanvasesAreHitWhereTheyAreSeen) {
    auto& camera = Spawn<Camera>();
    camera.GetTransform().SetPositionAndRotation({3, 5, -8}, Euler(25, -10, 0));
    auto& button = AddControl<Button>(canvas, {60, 60}, {100, -200});

    canvas.SetSpace(CanvasSpace::Camera, camera);
    EXPECT_THAT(PointOf(button), IsPoint(370, 280, 0.1f));
    // The button reaches 30 to either side of 370, so 395 is on it and 405 is not.
    EXPECT_EQ(ui::HitAt({395, 280}), &button.GetObject());
    EXPECT_FALSE(ui::HitAt({405, 280}));

    canvas.SetSpace(CanvasSpace::World);
    canvas.GetTransform().SetLocalPose({0, 2, 0}, kIdentity, Vector3(0.01f));
    // At a scale of 0.01 the button's offset of (100, -200) becomes (1, -2), which the canvas at a
    // height of 2 lifts to (1, 0, 0).
    const Vector2 seenAt = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_EQ(ui::HitAt(seenAt), &button.GetObject());
    EXPECT_FALSE(ui::HitAt(seenAt + Vector2(60, 0)));
}

}  // namespace
}  // namespace engine
