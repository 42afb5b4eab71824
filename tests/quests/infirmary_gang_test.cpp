/*
 * Steps a small infirmary through a long run in which two gang members serve the beds, then checks
 * where they went and what the patients paid. The constructor sets up the surroundings that stay
 * the same, and the test adds beds, a path, a handler and a doctor before `Workers()` builds the
 * room and its spawner. The logic handlers it returns let the test see, frame by frame, which
 * storage each worker has chosen.
 */
#include "content/art/ui_kit.h"
#include "content/characters/gang_workers.h"
#include "content/quests/quest_lists.h"
#include "content/scenes/level_data.h"
#include "content/screens/gang_screen.h"
#include "foundation/levels/level_references.h"
#include "idle/storages/output_storage.h"
#include "prison/gang/gang_references.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/gang_workers/gang_worker_spawner.h"
#include "quests/gang_workers/infirmary_gang_worker.h"
#include "quests/gang_workers/infirmary_worker_logic_handler.h"
#include "quests/gang_workers/worker_world_data.h"
#include "support/gang_test.h"
#include "support/infirmary_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

/// The small infirmary with two gang members at work, shelves of both items and a bin, and nobody else to serve.
class InfirmaryGangTest : public support::GangTest<support::InfirmaryTest> {
protected:
    InfirmaryGangTest() {
        AddPlayerAndQuests({-8, 0, 8});
        ChooseGang({1, 2});

        // One medicine shelf: a worker with empty hands picks the nearest bed again in every frame, so sources of the
        // two kinds on opposite sides of the room would have it turn back and forth.
        for (const auto& [kind, z] : {std::pair{kPills, 1.0f}, std::pair{kSyrup, -1.0f}}) {
            auto& shelf = Output({.currencies = {kind}, .capacity = 40}, {-8, 0, z});
            Fill(shelf, 40, kind);
        }
        // The bin stands across the room from the shelves, 16 units away along x, and takes
        // potions as well as the two medicines.
        Place(
            Vector3(8, 0, 0), [](SceneObject & object) -> auto& {
                return content::AddTrashBin(object, {kPills, kSyrup, kPotion});
            });
    }

    std::vector<Ref<InfirmaryWorkerLogicHandler>> Workers() {
        SceneObject& room = Build("Room", [&](SceneObject& root) {
            auto& spawner = root.AddComponent<GangWorkerSpawner>();
            spawner.workerTemplate = engine::Template::Define("InfirmaryWorker", [](SceneObject& worker) {
                auto& brain = worker.AddComponent<InfirmaryGangWorker>();
                content::FurnishGangWorker(brain, {kPills, kSyrup, kPotion});
                brain.logicHandler = worker.AddComponent<InfirmaryWorkerLogicHandler>();
                brain.magnitudeSetter = worker.AddComponent<AnimatorMagnitudeSetterUpdated>();
            });
            // There is one slot for each of the two members chosen in the constructor, and a
            // slot's own transform serves as its spawn, idle and afk place alike.
            for (const float x : {-2.0f, 2.0f}) {
                auto& slot = root.AddChild("Slot", {x, 0, 8}).AddComponent<WorkerWorldData>();
                slot.spawn = slot.idle = slot.afk = slot.GetTransform();
                spawner.workerWorldData.emplace_back(slot);
            }
        });
        // A frame runs before the spawner's list is read, and only the workers in it by then are
        // returned, so the caller checks the count.
        Step();
        std::vector<Ref<InfirmaryWorkerLogicHandler>> handlers;
        for (const auto& worker : room.GetComponent<GangWorkerSpawner>()->Workers()) {
            handlers.emplace_back(worker.As<InfirmaryGangWorker>()->logicHandler);
        }
        return handlers;
    }
};

TEST_F(InfirmaryGangTest, TwoMembersKeepTheBedsSuppliedAndNeverGoForAPotion) {
    Bed(-3);
    Bed(3);
    CustomerPath& path = Path(-6, 3);
    Handler({path});
    Doctor({0, 0, 9});
    const auto workers = Workers();
    ASSERT_EQ(workers.size(), 2u);

    bool potionClaimed = false;
    for (int second = 0; second < 120; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            for (const auto& worker : workers) {
                // Looked at in every one of the 120 * 60 = 7200 frames and kept once true, so even
                // a claim dropped a frame later fails the test.
                for (const auto& bed : beds) potionClaimed |= worker->St() == Ref<Storage>(bed->instantHealStorage);
            }
        }
        for (const auto& bed : beds) {
            // The test does the cleaning itself, once every 60 frames, because a dirty bed is not
            // available to the next patient.
            if (bed->dirtyArea->State() == TableDirtState::Dirty) bed->dirtyArea->TryClean();
        }
    }
    EXPECT_FALSE(potionClaimed);
    EXPECT_GE(completed.size(), 6u);
    // Nothing here takes money from the piles, so their sum must match all completions at the
    // plain rate: six patients leave 6 * customerMoney.
    const int paid = beds[0]->currencySpawner->TotalValue() + beds[1]->currencySpawner->TotalValue();
    EXPECT_EQ(paid, static_cast<int>(completed.size()) * Tuning().customerMoney);
}

}  // namespace
}  // namespace game
