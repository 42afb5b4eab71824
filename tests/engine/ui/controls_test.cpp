/*
 * Plays pointer, wheel and keyboard input to sliders, text fields, scroll views and recycling
 * lists, and checks what they report and show. The controls sit on the canvas of the shared
 * fixture, where a unit is a pixel, so expected values follow from distances to the middle of the
 * screen. The scroll tests add a view with taller content, which the list test then fills with
 * cells.
 */
#include "canvas_test.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, ASliderReportsRealChangesOnly) {
    auto& slider = AddControl<Slider>(canvas, {200, 40});
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });
    slider.SetRange(10, 30);
    slider.SetValueWithoutNotify(12);
    // The slider spans -100 to 100 around the middle, so pressing at 50 gives 10 + 0.75 * 20 = 25.
    // Beyond the right end the value stays at 30 and is reported once. Setting the range and the
    // silent value adds nothing to the list.
    Drag(kMiddle + Vector2(50, 0), kMiddle + Vector2(450, 0), 2);
    EXPECT_THAT(values, ElementsAre(25, 30));
}

TEST_F(ControlsTest, ATextFieldEditsWholeLettersAndEndsOnce) {
    auto& field = AddControl<TextField>(canvas);
    field.label = Add<Label>(field);
    std::vector<std::string> ends;
    field.onEndEdit.Add([&](const std::string& text) { ends.push_back(text); });
    input::TypeText("unheard");
    Tap(field);
    input::TypeText("<b>café!\n");
    // The line break was dropped without ending the edit. The caret now steps before the
    // exclamation mark, so Backspace removes the é, two bytes in UTF-8, as one letter.
    Type(Key::Left);
    Type(Key::Backspace);
    input::TypeText("€");
    Type(Key::Enter);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("<b>caf€!"));

    Tap(field);
    Type(Key::Backspace);
    // Escape brings back the text from before this edit, yet still counts as an end.
    Type(Key::Escape);
    Tap(field);
    Type(Key::Home);
    Type(Key::Delete);
    TapAt({5, 5});
    EXPECT_THAT(ends, ElementsAre("<b>caf€!", "<b>caf€!", "b>caf€!"));
}

/// A view 200 high on content 1000 high.
class ScrollTest : public CanvasTest {
protected:
    ScrollTest() {
        view.GetObject().AddComponent<ClipMask>();
        // With anchor and pivot at the top, the anchored y is the distance scrolled: 0 at the top
        // and 1000 - 200 = 800 at the bottom.
        content.SetAnchors(align::kTop, align::kTop);
        content.SetPivot(align::kTop);
        view.content = content;
    }

    float Scrolled() const { return content.AnchoredPosition().y; }

    ScrollView& view = AddControl<ScrollView>(canvas, {200, 200});
    UiRect& content = Add(view, {200, 1000}).GetRect();
};

TEST_F(ScrollTest, ADragFromAButtonScrollsInsteadOfClicking) {
    auto& button = AddControl<Button>(content, {200, 200}, {0, 400});
    int clicks = 0, ups = 0;
    button.onClick.Add([&] { ++clicks; });
    view.GetObject().AddComponent<PointerRelay>().onUp.Add([&] { ++ups; });
    // The button covers the part of the content in view, so both drags start on it. Five pixels
    // still count as a click, a hundred as a scroll.
    Drag(kMiddle, kMiddle + Vector2(0, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    Drag(kMiddle - Vector2(0, 50), kMiddle + Vector2(0, 50), 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 1) << "a carousel snaps on this";
    const float atRelease = Scrolled();
    RunFor(3);
    EXPECT_GT(Scrolled(), atRelease + 100);
    EXPECT_FALSE(ui::HitAt(kMiddle + Vector2(0, 150))) << "the mask cuts touches too";
}

TEST_F(ScrollTest, ContentSpringsBackToItsEndsUnlessTheViewIsDisabled) {
    view.verticalScrollbar = AddControl<Scrollbar>(canvas, {10, 200}, {150, 0});
    Drag(kMiddle, kMiddle - Vector2(0, 300));
    EXPECT_LT(Scrolled(), -20);
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    EXPECT_FLOAT_EQ(view.verticalScrollbar->Size(), 0.2f);
    EXPECT_FLOAT_EQ(view.verticalScrollbar->Value(), 1);

    // A tap on the middle of the bar asks for half of the 800. The wheel turn after it is far
    // larger than what is left and stops at the end.
    Tap(*view.verticalScrollbar);
    EXPECT_NEAR(Scrolled(), 400, 0.01f);
    input::TurnWheel(kMiddle, -100);
    Step();
    EXPECT_NEAR(Scrolled(), 800, 0.01f);

    view.SetEnabled(false);
    content.SetAnchoredPosition({0, 900});
    Drag(kMiddle, kMiddle - Vector2(0, 80));
    EXPECT_EQ(Scrolled(), 900);
}

struct NumberCell : Label, ListCell {};

struct Numbers : Component, ListDataSource {
    int GetItemCount() override { return count; }
    // The cast holds only because the list's template makes its cells as NumberCell.
    void SetCell(ListCell& cell, int index) override { static_cast<NumberCell&>(cell).SetText(std::to_string(index)); }

    int count = 1000;
};

TEST_F(ScrollTest, AListShowsAnyItemWithAFewCells) {
    auto& numbers = Spawn<Numbers>();
    auto& list = view.GetObject().AddComponent<RecyclingList>();
    list.cellTemplate = Template::Define("Cell", [](SceneObject& root) { root.AddComponent<NumberCell>().GetRect(); });
    list.cellHeight = 50;
    list.dataSource = numbers;
    Step();
    EXPECT_THAT(ui::VisibleTexts(), UnorderedElementsAre("0", "1", "2", "3"));

    // Position 0 is the bottom, as 1 is the top. Four rows of 50 fill the view, and five children
    // are enough for a thousand items.
    view.SetVerticalPosition(0);
    Step();
    EXPECT_THAT(ui::VisibleTexts(), UnorderedElementsAre("996", "997", "998", "999"));
    EXPECT_EQ(content.GetTransform().ChildCount(), 5);

    numbers.count = 2;
    list.ReloadData();
    EXPECT_THAT(ui::VisibleTexts(), UnorderedElementsAre("0", "1"));
    numbers.count = 0;
    list.ReloadData();
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre());
}

}  // namespace
}  // namespace engine
