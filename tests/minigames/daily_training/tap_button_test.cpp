#include "content/art/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_probe.h"
#include "minigames/daily_training/quest_tap_button.h"
#include "support/ui_test.h"

namespace game {
namespace {

class TapButtonTest : public support::UiTest {
protected:
    TapButtonTest() {
        Build("Canvas", [this](engine::SceneObject& root) {
            const auto canvas = content::kit::ScreenCanvas(root);
            const auto button = content::kit::RoundButton(canvas, "Tap", "hand", content::palette::kGreen, 160);
            tap = root.AddComponent<QuestTapButton>();
            tap->button = button;
            tap->eventTrigger = button.Add<engine::PointerRelay>();
        });
        QuestTapButton::OnTapButtonStateChanged.Add([this] { changes.push_back(QuestTapButton::IsHolding()); });
        Step();
    }

    engine::Ref<QuestTapButton> tap;
    std::vector<bool> changes;
};

// The button hides as soon as the station it works is finished: letting go must still be heard, or work goes on.
TEST_F(TapButtonTest, HoldingLastsFromPressToReleaseEvenIfTheButtonHidesMeanwhile) {
    const std::optional<engine::Vector2> point = engine::ui::TouchPointOf(tap->button->GetObject());
    ASSERT_TRUE(point);
    Press(*point);
    Step(10);
    EXPECT_TRUE(QuestTapButton::IsHolding());

    tap->button->GetObject().SetActive(false);
    Step();
    EXPECT_TRUE(QuestTapButton::IsHolding());
    Release();
    EXPECT_FALSE(QuestTapButton::IsHolding());
    EXPECT_THAT(changes, testing::ElementsAre(true, false));

    // Gone with its canvas, it lets go too.
    tap->button->GetObject().SetActive(true);
    Press(*point);
    Destroy(tap->GetObject());
    Step();
    EXPECT_FALSE(QuestTapButton::IsHolding());
}

}  // namespace
}  // namespace game
