#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_rect.h"
#include "engine/window/window.h"
#include "support/dig_site_test.h"
#include "support/hud_cover.h"

namespace game {
namespace {

constexpr std::string_view kReason = "Sound, vibration and quality";

/// The first prison, past its first dig, at the sizes of phones and tablets: the settings button is lit.
class SettingsHintLookTest : public support::DigSiteTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    SettingsHintLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {}

    /// The words beside the lit button, while they can be seen at all.
    static engine::Ref<engine::Label> Reason() {
        engine::Ref<engine::Label> seen;
        for (const auto& canvas : engine::FindComponents<engine::Canvas>()) {
            canvas->ForEachGraphic([&](engine::Graphic& graphic, const engine::UiContext& context) {
                const auto label = graphic.GetComponent<engine::Label>();
                if (label && label->Text() == kReason && graphic.Alpha() * context.tint.a >= 0.1f) seen = label;
            });
        }
        return seen;
    }

    static engine::Ref<engine::Transform> Find(const engine::Transform& root, std::string_view name) {
        if (root.GetObject().Name() == name) return const_cast<engine::Transform&>(root);
        for (const engine::Transform* child : root.Children()) {
            if (const auto found = Find(*child, name)) return found;
        }
        return {};
    }

    static bool IsUnder(const engine::Transform& transform, const engine::Transform& root) {
        for (const engine::Transform* each = &transform; each; each = each->Parent()) {
            if (each == &root) return true;
        }
        return false;
    }

    /// The graphic drawn last over a point of the screen, taking the canvases in the order they are drawn; one nearly
    /// clear does not count.
    static engine::Ref<engine::Graphic> TopmostAt(engine::Vector2 screenPoint) {
        auto canvases = engine::FindComponents<engine::Canvas>();
        std::ranges::stable_sort(canvases, {}, [](const auto& canvas) { return canvas->sortingOrder; });
        engine::Ref<engine::Graphic> top;
        for (const auto& canvas : canvases) {
            if (canvas->Space() == engine::CanvasSpace::World) continue;
            const std::optional<engine::Vector3> point = canvas->ScreenToWorld(screenPoint);
            if (!point) continue;
            canvas->ForEachGraphic([&](engine::Graphic& graphic, const engine::UiContext& context) {
                if (graphic.Alpha() * context.tint.a < 0.1f) return;
                const engine::Vector3 local = graphic.GetTransform().InverseTransformPoint(*point);
                if (graphic.GetRect().LocalRect().Contains(local)) top = graphic;
            });
        }
        return top;
    }

    /// What is drawn over the words, at points spread across them.
    static std::vector<std::string> CoversOver(const engine::Label& words) {
        const engine::Transform& pill = *words.GetTransform().Parent();
        const engine::Rect shown = support::ScreenRectOf(*words.GetComponent<engine::UiRect>());
        std::vector<std::string> covers;
        for (const float x : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f}) {
            for (const float y : {0.2f, 0.5f, 0.8f}) {
                const engine::Vector2 point = shown.min + shown.Size() * engine::Vector2(x, y);
                const auto top = TopmostAt(point);
                if (!top || !IsUnder(top->GetTransform(), pill))
                    covers.push_back(fmt::format("{} at {:.0f}, {:.0f}", top ? top->GetObject().Name() : "nothing",
                                                 point.x, point.y));
            }
        }
        return covers;
    }

    engine::Window window;
};

// The reason reads whole over the rest of the interface for a while each time the light comes on, and then leaves
// the hand alone, so that it does not hide the counters and the quest card for long.
TEST_P(SettingsHintLookTest, TheReasonReadsWholeForAWhileThenLeavesTheHand) {
    ASSERT_TRUE(RunUntil([] { return Reason() != nullptr; }, 5)) << "the settings button is lit";
    // The quest card slides in and out all day long, as quests come and go; here it stands shown, as under a quest.
    const engine::Transform& card = Named("QuestCard").GetTransform();
    card.GetComponent<engine::CanvasGroup>()->SetAlpha(1);
    Find(card, "Holder")->SetLocalPosition(Find(card, "Shown")->LocalPosition());
    const auto hand = Find(Named("SettingsButton").GetTransform(), "Hand");
    ASSERT_TRUE(hand);

    const auto check = [&](const char* when) {
        const auto words = Reason();
        ASSERT_TRUE(words) << when;
        const engine::Rect screen{engine::Vector2(0), GetParam()};
        const engine::Rect shown = support::ScreenRectOf(*words->GetComponent<engine::UiRect>());
        EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max)) << when;
        EXPECT_GE(words->ShownSize() * engine::Canvas::Of(words->GetTransform())->ScaleFactor(), 12) << when;
        EXPECT_THAT(CoversOver(*words), testing::IsEmpty()) << when;
        const engine::Rect pill =
            support::ScreenRectOf(*words->GetTransform().Parent()->GetObject().GetComponent<engine::UiRect>());
        const engine::Rect finger =
            support::ScreenRectOf(*hand->Children().front()->GetObject().GetComponent<engine::UiRect>());
        EXPECT_FALSE(support::Overlap(pill, finger)) << when;
        // The counters under it still take a tap.
        const auto touched = engine::Canvas::Of(words->GetTransform())->HitAt(pill.min + pill.Size() / 2.0f);
        EXPECT_FALSE(touched && IsUnder(touched->GetTransform(), *words->GetTransform().Parent())) << when;
    };
    check("as the light comes on");
    RunFor(3);
    check("a few seconds later");

    RunFor(5);
    EXPECT_FALSE(Reason()) << "gone after a while";
    EXPECT_TRUE(hand->GetObject().ActiveInHierarchy()) << "the hand stays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsHintLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{450, 1050},
                                         engine::Vector2{768, 1024}));

}  // namespace
}  // namespace game
