/*
 * Plays the picking of the escape door's lock at three screen sizes and asks which interface
 * graphic lies over chosen points of the world. The fixture opens an offscreen window of the
 * parameter's size before the test body runs. The test then earns keys, waits out the camera's
 * show, warps the player to the lock and projects his face, the key count and the bar to the
 * screen, where the sign must cover none of them.
 */
#include "content/economy/currencies.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/window/window.h"
#include "firstplay/onboarding/onboarding.h"
#include "foundation/bars/fill_bar_controller.h"
#include "idle/economy/idle_inventory.h"
#include "idle/zones/snap_zone.h"
#include "prison/escape/escape_indicators.h"
#include "prison/escape/gravelock_controller.h"
#include "support/dig_site_test.h"
#include "support/hud_cover.h"

namespace game {
namespace {

/// The escape door at the sizes of phones and tablets, while the player picks its lock under the key's sign.
class EscapeDoorLookTest : public support::DigSiteTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    EscapeDoorLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {}

    static bool IsUnder(const engine::Transform* transform, const engine::Transform& root) {
        for (; transform; transform = transform->Parent()) {
            if (transform == &root) return true;
        }
        return false;
    }

    /// Whether the sign is drawn over that point of the world.
    static bool SignCovers(engine::Vector3 point, const engine::Transform& sign) {
        const engine::Vector3 seen = engine::Camera::Main()->WorldToScreenPoint(point);
        // Only the graphic reported at that pixel is judged: no graphic, or one outside the sign's
        // hierarchy, counts as not covered.
        const engine::Ref<engine::Graphic> cover = support::CoverAt({seen.x, seen.y});
        return cover && IsUnder(&cover->GetTransform(), sign);
    }

    engine::Window window;
};

TEST_P(EscapeDoorLookTest, ThePlayersHeadAndTheDoorsCountAndBarStayClearOfTheSign) {
    IdleInventory::EarnCurrency(2, content::currencies::Get(content::currencies::kKey));
    ASSERT_TRUE(RunUntil([] { return Record().IsKeyShowOnboardingDone(); }, 5));
    // The record has to be awaited first: before the show begins no camera is showing either, and
    // this wait would pass at once.
    ASSERT_TRUE(RunUntil([] { return !Onboarding::Instance()->IsCameraShowing(); }, 10));

    auto& lock = The<GravelockController>();
    Player().agent->Warp(lock.snapZone->GetTransform().Position());
    ASSERT_TRUE(RunUntil([] { return Holds("lock_picking"); }, 5));
    RunFor(1.5f);

    const engine::Ref<engine::SceneObject> sign = engine::SceneObject::Find("KeySign");
    ASSERT_TRUE(sign && sign->ActiveInHierarchy());
    const engine::Vector3 seen = engine::Camera::Main()->WorldToViewportPoint(sign->GetTransform().Position());
    // Viewport shares run from 0 to 1 across the screen. A sign outside them would cover nothing,
    // and the checks below would pass without proving anything.
    EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << "the sign is in sight";

    const auto face = support::FindBelow(*Player().characterModelParent, "FacePoint");
    ASSERT_TRUE(face);
    EXPECT_FALSE(SignCovers(face->Position(), sign->GetTransform())) << "the face";
    EXPECT_FALSE(SignCovers(lock.gravelockIndicator->valueText->GetTransform().Position(), sign->GetTransform()))
        << "the count of keys";
    EXPECT_FALSE(SignCovers(lock.fillBarController->GetTransform().Position(), sign->GetTransform())) << "the bar";
}

// Width over height is about 0.56, 0.43 and 0.75, so the layout is tried both narrower and wider
// than the first size.
INSTANTIATE_TEST_SUITE_P(Sizes, EscapeDoorLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{450, 1050},
                                         engine::Vector2{768, 1024}));

}  // namespace
}  // namespace game
