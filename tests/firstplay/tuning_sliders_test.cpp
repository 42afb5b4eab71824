/*
 * Checks the on-screen list of tuning sliders against the objects whose values it edits. Items are
 * spawned first, the list is then built and collects them, and a row is found by its id to be
 * moved or typed into; the edits are checked in the items' own fields.
 */
#include "content/screens/tuning_sliders.h"

#include <limits>

#include "content/art/ui_kit.h"
#include "firstplay/devtools/debug_slider.h"
#include "firstplay/devtools/debug_variable_controller.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class TuningSlidersTest : public support::WorldTest {
protected:
    DebugVariableTest& Item(std::string id, int capacity = 5) {
        return Spawn<DebugVariableTest>([&](DebugVariableTest& item) {
            item.id = id;
            item.capacity = capacity;
        });
    }

    void ShowList() {
        Build("Screen", [this](engine::SceneObject& root) {
            list = content::AddTuningSliders(content::kit::ScreenCanvas(root));
        });
    }

    DebugSlider& Row(const std::string& id) {
        return *list->content->Find("Slider[" + id + "]")->GetComponent<DebugSlider>();
    }

    engine::Ref<DebugVariableController> list;
};

TEST_F(TuningSlidersTest, OwnersOfOneIdShareARowAndCollectingChangesNeither) {
    const DebugVariableTest& first = Item("Box", 3);
    const DebugVariableTest& second = Item("Box", 9);
    const DebugVariableTest& other = Item("Bag", 4);
    ShowList();
    // Two ids with two values each, capacity and offset, make 4 rows; separate rows for the three
    // owners would make 6.
    EXPECT_EQ(list->content->ChildCount(), 4);
    EXPECT_EQ(first.capacity, 3);

    // 6.5 rounds to 7 and goes to both owners of "Box", while "Bag" keeps its 4.
    Row("Box_capacity").slider->SetValue(6.5f);

    EXPECT_EQ(Row("Box_capacity").inputField->Text(), "7");
    EXPECT_THAT((std::vector{first.capacity, second.capacity, other.capacity}), ElementsAre(7, 7, 4));
}

TEST_F(TuningSlidersTest, RowsComeByFallingVersionAndThenById) {
    Item("A");
    Item(DebugId::GetId(1, 2, 0, "B"));
    Item(DebugId::GetId(1, 10, 0, "C"));
    ShowList();

    std::vector<std::string> ids;
    for (const auto& row : list->GetComponentsInChildren<DebugSlider>()) ids.push_back(row->Data().id);
    // Versions compare as numbers: 10 stands before 2, where a falling text order would put it
    // after. Ids without a version come last.
    EXPECT_THAT(ids, ElementsAre("[v1.10.0] C_capacity", "[v1.10.0] C_offset", "[v1.2.0] B_capacity",
                                 "[v1.2.0] B_offset", "A_capacity", "A_offset"));
}

TEST_F(TuningSlidersTest, TypedValuesMayLeaveTheRangeButMustBeFinite) {
    const DebugVariableTest& item = Item("Box");
    ShowList();
    // One item serves all cases, so the refused texts, which must leave the 5 alone, come before
    // the accepted ones. 1e99 is too large for a float and is refused; 1e30 fits and is clamped to
    // the largest int.
    const std::pair<const char*, int> cases[] = {
        {"abc", 5}, {"nan", 5}, {"inf", 5}, {"1e99", 5},
        {"7x", 5},  {"", 5},    {"99", 99}, {"1e30", std::numeric_limits<int>::max()},
    };
    for (const auto& [text, capacity] : cases) {
        engine::TextField& field = *Row("Box_capacity").inputField;
        field.BeginEdit();
        field.SetText(text);
        field.EndEdit();
        EXPECT_EQ(item.capacity, capacity) << text;
    }
}

}  // namespace
}  // namespace game
