/*
 * Runs the laundry scene with a chosen pair of gang members and checks that they can do its work.
 * The fixture saves the cleared rooms and the chosen ids, reloads the gang selection, starts a
 * laundry day and enters the scene, where a spawner holds the workers. One test checks the layout:
 * worker points must lie in the trigger zones the workers have to stand in. The other moves the
 * player away and lets the simulation run, so that what is served and earned is the gang's doing.
 */
#include "content/scenes/day_cycle.h"
#include "content/templates/gang.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/buildings/converter.h"
#include "idle/customers/customer_brain.h"
#include "idle/economy/currency.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/gang/gang_indicators.h"
#include "prison/gang/gang_manager.h"
#include "prison/money/currency_spawner.h"
#include "quests/gang_workers/gang_worker_spawner.h"
#include "quests/gang_workers/laundry_gang_worker.h"
#include "quests/gang_workers/laundry_worker_logic_handler.h"
#include "support/quest_test.h"

namespace game {
namespace {

using Worker = LaundryWorkerLogicHandler;

/// The shipped laundry on a washing day, with two members of the gang chosen.
class LaundryGangTest : public support::QuestTest {
protected:
    // The ids are saved before LoadData is called, and both come before the scene change, so the
    // laundry is entered with the pair already chosen.
    void Enter(std::vector<int> gang) {
        BootFor([](content::Level& level) { content::AddDayCycle(level); });
        Persist().PrisonLevelData().clearedRooms = {1, 2, 3, 4};
        Persist().SetSelectedGangMemberId(std::move(gang));
        GangManager::Instance()->gangUIController->SelectionController().LoadData();
        StartDay({{.id = "laundry", .count = 40}});
        GoTo(SceneType::Laundry);
    }

    static std::vector<engine::Ref<GangWorker>> Workers() {
        return engine::FindComponent<GangWorkerSpawner>()->Workers();
    }
    static Converter& Washer(int index) {
        return *engine::SceneObject::Find(fmt::format("Washer{}", index))->GetComponent<Converter>();
    }
    static bool Inside(const Storage& storage, engine::Vector3 point) {
        // For a point inside a collider the closest point is the point itself, so the distance is
        // 0. The small tolerance absorbs float rounding.
        return engine::Distance(storage.trigger->ClosestPoint(point), point) < 1e-3f;
    }
};

TEST_F(LaundryGangTest, TheMembersComeInWithThePlayerAndEveryRoutedStorageHasItsPointsInItsZone) {
    Enter({2, 3});
    const auto workers = Workers();
    ASSERT_EQ(workers.size(), 2u);
    const engine::Vector3 player = LevelReferences::Instance()->playerTransform->Position();
    for (size_t i = 0; i < workers.size(); ++i) {
        // Ids 2 and 3 sit at indices 1 and 2 of the member list, hence i + 1. The workers must
        // also come in the order of the selection.
        EXPECT_EQ(workers[i]->appearanceAttributeGroup, content::GangMembers()[i + 1]->appearanceAttributeGroup);
        EXPECT_LT(engine::Distance(workers[i]->GetTransform().Position(), player), 3);
    }

    std::vector<std::string> ids;
    for (const auto& storage : engine::FindComponents<Storage>(engine::Inactive::Include)) {
        // A storage without an id is left out of the list, but it still has to have worker points
        // inside its own trigger.
        if (!storage->id.empty()) ids.push_back(storage->id);
        ASSERT_FALSE(storage->workerPoints.empty()) << storage->GetObject().Name();
        for (const auto& point : storage->workerPoints) {
            EXPECT_TRUE(Inside(*storage, point->Position())) << storage->GetObject().Name();
        }
    }
    // Two storages share the iron id, so it is listed twice. The matcher ignores order but not the
    // number of repeats.
    EXPECT_THAT(ids, testing::UnorderedElementsAre(Worker::CustomerStorageId, Worker::IronCustomerStorageId,
                                                   Worker::IronStorageId, Worker::IronStorageId));

    for (const int washer : {1, 2, 3}) {
        // A worker filling a washer stands at its input points. These must lie in the output zone
        // too, so that one place serves both.
        for (const auto& point : Washer(washer).inputStorage->workerPoints) {
            EXPECT_TRUE(Inside(*Washer(washer).outputStorage, point->Position())) << "washer " << washer;
        }
    }
}

TEST_F(LaundryGangTest, TheGangAloneWashesAndServes) {
    Enter({2, 3});
    // Out of the way, and off the exit.
    PlayerSpawnPointController::WarpPlayer({-5, 0, 2});
    int served = 0;
    // The comparison yields 0 or 1, so other quest types add nothing to the count.
    CustomerBrain::onRequestComplete.Add([&served](QuestType type) { served += type == QuestType::WashClothes; });
    RunFor(120);
    EXPECT_GE(served, 10);
    const auto pile = engine::SceneObject::Find("WashMoney")->GetComponentInChildren<CurrencySpawner>();
    EXPECT_GT(pile->TotalValue(), 0) << "nobody collects it";
    for (const auto& worker : Workers()) EXPECT_TRUE(worker->gangIndicatorController->IsActive());
}

}  // namespace
}  // namespace game
