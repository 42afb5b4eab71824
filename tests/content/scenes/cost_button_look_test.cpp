/*
 * Opens the upgrade panel with a tap, sorts the buttons by object name into pluses and the rest,
 * and compares screen rectangles: a plus must reach the kit's touch size and overlap no other
 * button on its canvas, save one it sits under.
 */
#include "content/art/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "support/dig_site_test.h"
#include "support/hud_cover.h"

namespace game {
namespace {

/// The upgrade panel of a player with an empty purse, where every price offers more of its currency.
class CostButtonLookTest : public support::DigSiteTest {
protected:
    // The walk starts at the transform itself, so a transform counts as under itself.
    static bool IsUnder(const engine::Transform& transform, const engine::Transform& root) {
        for (const engine::Transform* each = &transform; each; each = each->Parent()) {
            if (each == &root) return true;
        }
        return false;
    }
};

TEST_F(CostButtonLookTest, EachPlusIsAWholeFingerAndTouchesNoOtherButtonOfThePanel) {
    Tap(Named("UpgradeButtonFace"));
    RunFor(1);
    std::vector<engine::Ref<engine::Button>> pluses, others;
    for (const auto& button : engine::FindComponents<engine::Button>()) {
        (button->GetObject().Name() == "GetMore" ? pluses : others).push_back(button);
    }
    ASSERT_GE(pluses.size(), 4u) << "one on each price";
    size_t neighbours = 0;

    for (const auto& plus : pluses) {
        const engine::UiRect& rect = *plus->GetComponent<engine::UiRect>();
        const engine::Rect touch = support::ScreenRectOf(rect);
        const float scale = engine::Canvas::Of(rect.GetTransform())->ScaleFactor();
        // The touch size is in canvas units and the factor turns it into pixels: at a scale of 0.5
        // the shorter side needs 0.495 of kTouchSize, one percent being left for rounding.
        EXPECT_GE(std::min(touch.Width(), touch.Height()), content::kit::kTouchSize * scale * 0.99f);
        for (const auto& other : others) {
            // Its own price it overlaps by design, and the panel hides what lies under it.
            if (IsUnder(plus->GetTransform(), other->GetTransform())) continue;
            if (engine::Canvas::Of(other->GetTransform()) != engine::Canvas::Of(rect.GetTransform())) continue;
            ++neighbours;
            EXPECT_FALSE(support::Overlap(touch, support::ScreenRectOf(*other->GetComponent<engine::UiRect>())))
                << other->GetObject().Name();
        }
    }
    // Keeps the loop from passing because it skipped every pair: four pluses need at least five
    // compared pairs.
    EXPECT_GT(neighbours, pluses.size()) << "the other prices and the close button";
}

}  // namespace
}  // namespace game
