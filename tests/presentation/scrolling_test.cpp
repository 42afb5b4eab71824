/*
 * Two scrolling widgets are driven on a real canvas, one that snaps a strip to whole pages and one
 * that scrolls a list to a position or a named item. Each fixture builds its view and runs a frame
 * before the tests use it. The tests then tap, drag or call the widget, let the movement finish,
 * and compare positions with values worked out from the page and item sizes.
 */
#include "content/art/ui_kit.h"
#include "presentation/widgets/scroll_rect_scroller.h"
#include "presentation/widgets/scroll_snapper.h"
#include "support/ui_test.h"

namespace game {
namespace {

namespace kit = content::kit;

/// Three pages 400 apart, on a strip that a finger can drag.
class SnapperTest : public support::UiTest {
protected:
    SnapperTest() {
        Build("Screen", [this](engine::SceneObject& root) {
            const auto canvas = kit::ScreenCanvas(root);
            const auto view = kit::ScrollRow(canvas, "View");
            // Without bounds or inertia, the strip stops where the finger leaves it, and any
            // movement after that is the snapper's.
            view->bounded = view->inertia = false;
            view.content->SetEnabled(false);
            snapper = view.Add<ScrollSnapper>();
            snapper->container = snapper->mid = view;
            snapper->size = 400;
            snapper->selectedDistanceAdd = 300;
            snapper->leftButtons = {kit::IconButton(canvas, "Left", "left").At(kit::align::kLeft)};
            snapper->rightButtons = {kit::IconButton(canvas, "Right", "right").At(kit::align::kRight)};
            for (auto& page : pages) {
                const auto card = kit::Card(view.content, "Page");
                page = card.Add<ScrollSnapperPanel>();
                page->rectTransform = card;
                snapper->AddScrollSnapperPanel(page);
            }
        });
        Step();
        // Hooked up before Init, so that a snap started by Init is recorded too.
        snapper->onPanelSnapStarted.Add([this](engine::Ref<ScrollSnapperPanel> page) { selected = page; });
        snapper->Init();
    }

    // Starts at x = 270, where a selected page is centred, and leaves a second for the snap to
    // finish.
    void DragBy(float pixels) {
        Drag({270, 300}, {270 + pixels, 300});
        RunFor(1);
    }
    // An arrow that is switched off is not found by name, so no result means hidden.
    static bool Shows(std::string_view arrow) { return engine::SceneObject::Find(arrow) != nullptr; }

    engine::Ref<ScrollSnapper> snapper;
    std::array<engine::Ref<ScrollSnapperPanel>, 3> pages;
    engine::Ref<ScrollSnapperPanel> selected;
};

TEST_F(SnapperTest, ArrowsStepWithinThePages) {
    EXPECT_FALSE(Shows("Left"));
    Tap(*snapper->rightButtons[0]);
    Tap(*snapper->rightButtons[0]);
    // A third step from the first of three pages goes past the end and must be ignored.
    snapper->GoRightTab();
    RunFor(1);
    EXPECT_EQ(selected, pages[2]);
    EXPECT_TRUE(Shows("Left"));
    EXPECT_FALSE(Shows("Right"));
    // The middle page now lies one page width to the left of the centre.
    EXPECT_NEAR(pages[1]->GetTransform().Position().x, 270 - 400, 0.01f);
    EXPECT_FLOAT_EQ(pages[1]->GetTransform().LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(pages[2]->GetTransform().LocalScale().x, 1);

    // With all pages hidden there is nothing to snap to; reset and drag must cope with that, and
    // both arrows disappear.
    for (const auto& page : pages) page->GetObject().SetActive(false);
    snapper->Reset();
    DragBy(-100);
    EXPECT_FALSE(Shows("Left") || Shows("Right"));
}

TEST_F(SnapperTest, LessThanHalfAPageOfDragIsEnoughAndHiddenPagesAreSkipped) {
    DragBy(-40);
    EXPECT_EQ(selected, pages[0]);
    // Half a page would be 200. A drag of 150 already changes the page, while the 40 above falls
    // back to the first.
    DragBy(-150);
    EXPECT_EQ(selected, pages[1]);
    EXPECT_THAT(pages[1]->GetTransform().Position(), support::IsAt(270, 480, 0, 0.01f));

    pages[0]->GetObject().SetActive(false);
    DragBy(-150);
    EXPECT_EQ(selected, pages[2]);
    // The index counts the visible pages, so the third page becomes number 1 once the first is
    // hidden.
    EXPECT_EQ(pages[2]->index, 1);
}

/// Ten items of 100 in a view of 300.
class ScrollerTest : public support::UiTest {
protected:
    ScrollerTest() {
        Build("Screen", [this](engine::SceneObject& root) {
            const auto view = kit::ScrollColumn(kit::ScreenCanvas(root), "View", 0).At(kit::align::kCenter).Size(300);
            kit::Scrollbar(*view);
            scroller = view.Add<ScrollRectScroller>();
            scroller->scrollRect = view;
            // Registers the name without an item, ahead of the real one added in the loop.
            scroller->AddPair({"item_7", nullptr});
            for (int i = 0; i < 10; ++i) {
                scroller->AddPair({"item_" + std::to_string(i), kit::Card(view.content, "Item").Height(100)});
            }
        });
        Step();
    }

    float Scrolled() const { return scroller->scrollRect->content->AnchoredPosition().y; }

    engine::Ref<ScrollRectScroller> scroller;
};

TEST_F(ScrollerTest, FindsItsTargetWithinTheEnds) {
    scroller->ScrollTo(5000, 0);
    // Ten items of 100 less the view of 300 leave 700 to scroll, so 5000 is cut to that.
    EXPECT_FLOAT_EQ(Scrolled(), 700);
    scroller->ScrollTo(-20, 0);
    // The first entry with this name has no item, so the list stays at 0; the later entry would
    // have taken it to 700.
    scroller->ScrollTo("item_7", 0);
    EXPECT_FLOAT_EQ(Scrolled(), 0);

    scroller->offset = -10;
    scroller->ScrollTo("item_3", 0);
    // The top of item 3 is at 300, and the offset of -10 gives 290. The middle type below adds
    // half the item's height, 50, for 340.
    EXPECT_FLOAT_EQ(Scrolled(), 290);
    scroller->scrollType = ContentScrollType::Middle;
    scroller->ScrollTo("item_3", 0);
    EXPECT_FLOAT_EQ(Scrolled(), 340);

    Spawn<ScrollRectScroller>().ScrollTo(10, 0);  // Without a view.
}

TEST_F(ScrollerTest, TheViewIsLockedWhileItGlidesAndFreedWhenThatIsCutShort) {
    const engine::ScrollView& view = *scroller->scrollRect;
    scroller->ScrollTo(700, 1);
    RunFor(0.5f);
    // The view is disabled during the glide, so a finger cannot pull against it. Halfway through
    // the second, the scrollbar stands near its middle.
    EXPECT_FALSE(view.Enabled());
    EXPECT_NEAR(view.verticalScrollbar->Value(), 0.5f, 0.03f);

    // Interrupts the glide, which then never reaches its own end; the view has to be enabled again
    // all the same.
    scroller->ResetScroll();
    RunFor(1);
    EXPECT_TRUE(view.Enabled());
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

}  // namespace
}  // namespace game
