#include <set>

#include <gmock/gmock.h>

#include "content/economy/currencies.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/scenes/support/framing.h"
#include "engine/physics/collider.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "foundation/levels/level_references.h"
#include "foundation/pooling/object_pools.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/timers/timer_element.h"
#include "idle/buildings/building.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/storage_manager.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/money/currency_spawner.h"
#include "prison/npc/prison_interactable_object.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/customers/customer_path.h"
#include "quests/customers/customer_path_handler.h"
#include "quests/customers/customer_slot.h"
#include "quests/infirmary/customer_brain_infirmary.h"
#include "quests/infirmary/infirmary_bed.h"
#include "quests/infirmary/infirmary_bed_worker.h"
#include "quests/infirmary/infirmary_customer_dequeue_handler.h"
#include "quests/infirmary/infirmary_customer_task_manager.h"
#include "support/quest_test.h"

namespace game {
namespace {

using namespace content::currencies;
using engine::Inactive;

/// The shipped infirmary on a day of its quest. The test brings the beds their things.
class InfirmaryTest : public support::QuestTest {
protected:
    void Enter() {
        BootFor([](content::Level&) {});
        StartDay({{.id = "infirmary", .count = 6}});
        // As on the day when the infirmary's quest first comes: the first night is over, and the HUD has all its
        // buttons.
        GameStateManager::Instance()->SetActiveState(content::flags::Held("dig_tutorial_done"), true);
        GoTo(SceneType::Infirmary);
        // By the door, away from the beds and the pile.
        PlayerSpawnPointController::WarpPlayer(content::infirmary_plan::kExit);
        InfirmaryBed::OnComplete.Add(this, [this](InfirmaryBed& bed) { completed.emplace_back(bed); });
    }

    static InfirmaryCustomerDequeueHandler& Handler() {
        return *engine::FindComponent<InfirmaryCustomerDequeueHandler>();
    }
    static std::vector<engine::Ref<InfirmaryBed>> Beds() { return Handler().beds; }
    static CustomerPathHandler& Paths() { return *Handler().pathHandler; }

    /// Everything that the bed asks for, as the player drops it.
    static void BringAll(InfirmaryBed& bed) {
        for (const auto& storage : bed.inputStorages) {
            for (int i = storage->itemCount; i < storage->Capacity(); ++i) {
                auto& item = ObjectPools::CreateObject<ResourceItem>(ItemTemplate(storage->currencies.at(0)->id));
                storage->StartRoutine(storage->AddItem(item, 0.1f, ProduceMethod::JumpOut));
            }
        }
    }

    /// The next patient on the first bed, served and healed.
    void HealOnFirstBed() {
        InfirmaryBed& bed = *Beds().at(0);
        const size_t before = completed.size();
        ASSERT_TRUE(RunUntil([&] { return bed.HasRequest(); }, 40));
        BringAll(bed);
        ASSERT_TRUE(RunUntil([&] { return completed.size() > before; }, 20));
    }

    std::vector<engine::Ref<InfirmaryBed>> completed;
};

TEST_F(InfirmaryTest, TheWardIsLaidOutAsItsCodeExpects) {
    Enter();
    // The ward's managers end with it, and its tuning came from the remote section.
    EXPECT_FALSE(InfirmaryCustomerTaskManager::Instance()->dontDestroy);
    const InfirmaryLevelData& tuning = RemoteManager::Config().infirmaryLevelData;
    EXPECT_GT(tuning.requestMin, 0);
    EXPECT_GE(tuning.requestMax, tuning.requestMin);
    EXPECT_GT(tuning.customerMoney, 0);
    EXPECT_GT(tuning.customerHealDuration, 0);

    // The chairs leave one free for the patients who come; the VIPs' armchairs wait for VIPs alone, and come first.
    CustomerPathHandler& paths = Paths();
    ASSERT_EQ(paths.paths.size(), 1u);
    const CustomerPath& chairs = *paths.paths[0];
    EXPECT_LE(chairs.startCustomerAmount, std::ssize(chairs.slots) - 1);
    EXPECT_LE(chairs.CustomerCount(), chairs.SlotCount() - 1);
    EXPECT_TRUE(chairs.customerPathAction.executePathReachOnce);
    EXPECT_FALSE(paths.priorityPath->autoSpawn);
    EXPECT_TRUE(paths.pathDequeueHandler.As<SortedPathDequeueHandler>());

    // Every bed asks for three kinds, each in a storage of its own that the gang can find; its potion storage is
    // listed nowhere, so that no worker is ever sent for a potion that no shelf has.
    const auto beds = Beds();
    ASSERT_EQ(beds.size(), 4u);
    for (const auto& bed : beds) {
        std::set<const Currency*> kinds;
        for (const auto& storage : bed->inputStorages) {
            ASSERT_EQ(storage->currencies.size(), 1u);
            kinds.insert(storage->currencies[0].Get());
            EXPECT_TRUE(storage->accessManager);
        }
        EXPECT_EQ(kinds, (std::set<const Currency*>{&Get(kPills), &Get(kBandage), &Get(kWater)}));
        EXPECT_FALSE(bed->instantHealStorage->accessManager);
        EXPECT_TRUE(bed->instantHealStorage->HasCurrency(Get(kPotion)));
        for (const auto& point : {bed->Interactable(), bed->Interactable2(), bed->WalkAwayInteractable(),
                                  bed->WakeUpInteractable(), bed->WakeUpInteractable2(), bed->WakeUpInteractable3()}) {
            ASSERT_TRUE(point);
            EXPECT_TRUE(point->navmeshPoint && point->snapPoint);
        }
        EXPECT_TRUE(bed->GetWorkerPoint(true) && bed->GetWorkerPoint(false));
        EXPECT_TRUE(bed->dirtyArea && bed->dirtyArea->cleanerStateController);
        EXPECT_FALSE(bed->pukeParticles.empty());
        // Started by a request, and not before.
        if (!bed->HasRequest()) {
            EXPECT_FALSE(bed->pukeTimer->Enabled());
        }
        EXPECT_FALSE(bed->currencySpawner->id.empty());
        EXPECT_TRUE(bed->exitTransform);
    }
    const auto listed = StorageManager::Instance()->GetStorages(
        [](Storage& storage) { return storage.HasCurrency(Get(kPotion)) && !dynamic_cast<TrashStorage*>(&storage); });
    EXPECT_TRUE(listed.empty());

    EXPECT_EQ(engine::FindComponents<InfirmaryBedWorker>().size(), 2u);

    // Whoever is sent to a storage stands inside the volume through which it is used.
    for (const auto& storage : engine::FindComponents<Storage>(Inactive::Include)) {
        if (!storage->accessManager) continue;
        ASSERT_TRUE(storage->trigger) << storage->GetObject().Name();
        const engine::Bounds volume = storage->trigger->WorldBounds();
        for (const auto& point : storage->workerPoints) {
            EXPECT_TRUE(volume.Contains(point->Position() + engine::Vector3(0, 0.5f, 0)))
                << storage->GetObject().Name();
        }
    }
}

TEST_F(InfirmaryTest, APatientIsHealedByADoctorPaysAndTheBedIsDirtyAfterTwo) {
    Enter();
    InfirmaryBed& bed = *Beds().at(0);
    const CurrencySpawner& pile = *bed.currencySpawner;
    HealOnFirstBed();
    EXPECT_NEAR(Flag("infirmary_quest").value_or(0), 1 / 6.0f, 1e-4f);
    EXPECT_TRUE(RunUntil([&] { return pile.TotalValue() == 10; }, 5));
    EXPECT_EQ(bed.dirtyArea->State(), TableDirtState::Cleaned);

    HealOnFirstBed();
    EXPECT_EQ(bed.dirtyArea->State(), TableDirtState::Dirty);
    // Nobody lies down on it while it is dirty. The doctors wipe it too as they go round, so either may.
    EXPECT_FALSE(RunUntil(
        [&] { return bed.HasCustomer() && bed.HasRequest() && bed.dirtyArea->State() != TableDirtState::Cleaned; }, 4));

    // Wiped from its side, it takes the next patient.
    PlayerSpawnPointController::WarpPlayer(bed.dirtyArea->cleanerStateController->GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return bed.dirtyArea->State() == TableDirtState::Cleaned; }, 3));
    EXPECT_TRUE(RunUntil([&] { return bed.HasCustomer(); }, 5));
}

TEST_F(InfirmaryTest, AVipComesAfterThreePatientsTakesTheNextBedFirstAndPaysThreeTimes) {
    Enter();
    InfirmaryBed& bed = *Beds().at(0);
    for (int i = 0; i < 2; ++i) HealOnFirstBed();
    PlayerSpawnPointController::WarpPlayer(bed.dirtyArea->cleanerStateController->GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return bed.dirtyArea->State() == TableDirtState::Cleaned; }, 3));
    PlayerSpawnPointController::WarpPlayer(content::infirmary_plan::kExit);
    EXPECT_EQ(Paths().priorityPath->CustomerCount(), 0);
    HealOnFirstBed();

    // He is shown in at once, while the chairs are full, and is given the bed when it frees.
    EXPECT_TRUE(RunUntil([&] { return bed.HasVipCustomer(); }, 30));
    const double before = bed.currencySpawner->TotalValue();
    HealOnFirstBed();
    EXPECT_TRUE(RunUntil([&] { return bed.currencySpawner->TotalValue() == before + 30; }, 5));
}

TEST_F(InfirmaryTest, BedsAreSoldInOrderAndABoughtBedTakesPatients) {
    Enter();
    const auto beds = Beds();
    EXPECT_TRUE(beds[0]->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(beds[1]->GetObject().ActiveInHierarchy());
    auto& second = *beds[1]->GetObject().GetComponentInParent<Building>();
    auto& third = *beds[2]->GetObject().GetComponentInParent<Building>();
    EXPECT_TRUE(second.isAvailable);
    EXPECT_FALSE(third.isAvailable);

    IdleInventory::EarnMoney(1000);
    PlayerSpawnPointController::WarpPlayer(second.dropZone->GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return second.isUnlocked; }, 10));
    EXPECT_TRUE(RunUntil([&] { return third.isAvailable; }, 5));

    // The hand-out of beds comes round every second, and may well find the bed while it is still growing into place:
    // the patient given it then must still find his way onto it.
    ASSERT_TRUE(RunUntil([&] { return beds[1]->IsAvailable(); }, 5));
    Handler().UpdateTasks();
    EXPECT_TRUE(beds[1]->HasCustomer());
    EXPECT_TRUE(RunUntil([&] { return beds[1]->HasRequest(); }, 20)) << "the patient lies down on it and asks";
}

/// How far above his chair a seated patient's head is.
constexpr float kSeatedHead = 1.3f;
/// How far around each point must be clear, in pixels of the usual screen.
constexpr float kClearance = 16;
constexpr engine::Vector3 kHead{0, 1.7f, 0};

/// What the player works with, and the points of it that must be seen: for a chair the head of the patient who sits on
/// it.
scene_support::Places PlacesToWorkAt() {
    scene_support::Places places;
    places.Add(engine::FindComponent<MapChangePoint>()->GetTransform());
    places.Add(engine::FindComponent<InfirmaryBed>(Inactive::Include)->currencySpawner->GetTransform());
    for (const auto& bed : engine::FindComponents<InfirmaryBed>(Inactive::Include)) places.Add(bed->GetTransform());
    for (const auto& building : engine::FindComponents<Building>(Inactive::Include)) {
        if (building->dropZone) places.Add(building->dropZone->GetTransform());
    }
    for (const auto& storage : engine::FindComponents<Storage>(Inactive::Include)) {
        if (!storage->accessManager) continue;
        places.Add(storage->GetTransform());
        // A shelf's counter, against the wall.
        if (const auto counter = storage->GetTransform().Find("Counter")) places.Add(*counter, 1.2f);
    }
    places.Add(*engine::FindComponent<TrashStorage>()->GetTransform().Find("Bin"), 1.0f);
    for (const auto& chair : engine::FindComponents<CustomerSlot>(Inactive::Include))
        places.Add(chair->GetTransform(), kSeatedHead);
    return places;
}

// Tall phones see the ward from wall to wall, as the usual screen does, and so does a tablet: from wherever the player
// works, he and every bed, shelf and chair are in view, with a little room to spare at the edges, and none of them
// lies under the buttons and bars or under the banner ad.
TEST_F(InfirmaryTest, EveryPlaceToWorkAtIsOnScreenWhereverThePlayerStands) {
    Enter();
    // The camera's first flights to the ward's rewards, which would take the view away, are over.
    for (const char* show :
         {"reward_item_potion_crate_show", "reward_item_starter_gift_show", "reward_item_vip_patient_show"}) {
        OnBoardingSaveHelper::SaveOnboarding(show);
    }
    scene_support::Places places = PlacesToWorkAt();
    ASSERT_GT(places.stands.size(), 25u);
    scene_support::SeeQuestSigns(places);
    scene_support::SeeExitSign(places);
    // The whole of each, not only its middle: a bed or a chair half under a button is no better than hidden.
    EXPECT_THAT(scene_support::HiddenFromEveryStand(
                    places, kHead, [this] { RunFor(1.5f); }, kClearance),
                testing::IsEmpty());
    // The quest sign reads from across the room on the usual phone, not only in its own place.
    RunFor(0.5f);
    EXPECT_GE(scene_support::QuestSignLinePixels(), 12.0f);
}

}  // namespace
}  // namespace game
