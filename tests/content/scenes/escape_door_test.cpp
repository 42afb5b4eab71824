#include "content/economy/currencies.h"
#include "firstplay/onboarding/onboarding.h"
#include "idle/economy/idle_inventory.h"
#include "idle/zones/snap_zone.h"
#include "prison/escape/gravelock_controller.h"
#include "support/dig_site_test.h"

namespace game {
namespace {

using EscapeDoorTest = support::DigSiteTest;

// The first key is most often dug up in the mine; the door and its first show wait for the player to come up.
TEST_F(EscapeDoorTest, AKeyFoundInTheMineShowsTheDoorOnlyOnceThePlayerIsOutOfIt) {
    ASSERT_TRUE(Holds("night"));
    EnterMine();
    IdleInventory::EarnCurrency(1, content::currencies::Get(content::currencies::kKey));
    RunFor(1);
    const engine::SceneObject& pad = The<GravelockController>().snapZone->GetObject();
    EXPECT_FALSE(pad.ActiveInHierarchy());
    EXPECT_FALSE(Onboarding::Instance()->IsCameraShowing());
    EXPECT_FALSE(Record().IsKeyShowOnboardingDone());

    ASSERT_TRUE(HoldStick({-1, 0}));
    EXPECT_TRUE(RunUntil([] { return Player().PlayerRoomState() != RoomPartType::Mine; }));
    ReleaseStick();
    EXPECT_TRUE(RunUntil([] { return Onboarding::Instance()->IsCameraShowing(); }, 2));
    EXPECT_TRUE(Record().IsKeyShowOnboardingDone());
    EXPECT_TRUE(pad.ActiveInHierarchy());
}

}  // namespace
}  // namespace game
