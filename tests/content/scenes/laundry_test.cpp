#include <gmock/gmock.h>

#include "content/scenes/support/framing.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "firstplay/tutorials/persist_state_checker.h"
#include "foundation/levels/level_references.h"
#include "idle/buildings/building.h"
#include "idle/storages/input_storage.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/money/currency_spawner.h"
#include "quests/core/quest_item_canvas.h"
#include "quests/laundry/custom_customer_road.h"
#include "support/quest_test.h"

namespace game {
namespace {

using engine::Inactive;

constexpr engine::Vector3 kChest{0, 1.2f, 0}, kHead{0, 1.8f, 0};
/// In pixels of the usual screen.
constexpr float kSignClearance = 12;

/// The shipped laundry, on a day of both its quests, for a player past both its tutorials.
class LaundryTest : public support::QuestTest {
protected:
    void Enter() {
        BootFor([](content::Level&) {});
        Persist().SetIsLaundryOnBoardingDone(true);
        Persist().SetIsLaundryIroningOnBoardingDone(true);
        StartDay({{.id = "laundry", .count = 10}, {.id = "laundry_iron", .count = 6}});
        GoTo(SceneType::Laundry);
        // The buttons down the side are those of a player past the tutorials.
        engine::FindComponent<PersistStateChecker>()->CheckOnboardingStates();
    }
};

// Tall phones see the hall from wall to wall, as the usual screen does, and so does a tablet; and nothing of the
// interface hides a place from the player, wherever in the hall he is.
TEST_F(LaundryTest, EveryPlaceToWorkAtIsOnScreenWhereverThePlayerStands) {
    Enter();
    // The camera's first flight to the hired hand, which would take the view away, is over.
    OnBoardingSaveHelper::SaveOnboarding("reward_item_reward_worker_show");

    // The machines' and counters' storages, what is for sale, where customers hand over and take their clothes, the
    // money, the bin and the way out, whether bought yet or not; each from the floor to the height of whoever works
    // there.
    scene_support::Places places;
    places.Add(engine::FindComponent<MapChangePoint>()->GetTransform(), kChest.y);
    for (const auto& storage : engine::FindComponents<Storage>(Inactive::Include)) {
        if (storage->accessManager) places.Add(storage->GetTransform(), kChest.y);
    }
    for (const auto& building : engine::FindComponents<Building>(Inactive::Include)) {
        if (building->dropZone) places.Add(building->dropZone->GetTransform(), kChest.y);
    }
    for (const auto& point : engine::FindComponents<CustomerPoint>(Inactive::Include)) {
        if (point->canDrop) places.Add(point->GetTransform(), kChest.y);
    }
    for (const auto& pile : engine::FindComponents<CurrencySpawner>(Inactive::Include))
        places.Add(pile->GetTransform(), kChest.y);
    ASSERT_GT(places.stands.size(), 20u);
    places.See(engine::FindComponent<TrashStorage>()->GetTransform().Find("Bin")->Position(), kChest.y);
    scene_support::SeeExitSign(places);
    EXPECT_THAT(scene_support::HiddenFromEveryStand(places, kHead, [this] { RunFor(1.5f); }), testing::IsEmpty());

    // Both ends of the counters' signs, which stand near the side walls, with room to spare: a board that ends at the
    // screen's edge reads as cut.
    scene_support::Places signs{places.stands, {}};
    ASSERT_EQ(engine::FindComponents<CustomerQuestCanvas>(Inactive::Include).size(), 2u);
    scene_support::SeeQuestSigns(signs);
    EXPECT_THAT(scene_support::HiddenFromEveryStand(
                    signs, kHead, [this] { RunFor(1.5f); }, kSignClearance),
                testing::IsEmpty());
}

}  // namespace
}  // namespace game
