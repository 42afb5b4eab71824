/*
 * Plays the quarry level through the real game loop, from its layout to a gang working it
 * unattended. Each test first calls Enter, which boots the level, sets up the day's quest and
 * travels to the mine; the lookup helpers then fetch live scene objects. Ore comes loose from
 * broken rocks, is gathered into the player's hands or brought by workers, and ends up in the
 * cart's storage, which pays money and advances the quest. Time passes only while a test runs the
 * game, so waits are bounded by RunUntil or spelled out with RunFor.
 */
#include <fmt/format.h>

#include "content/economy/currencies.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/support/framing.h"
#include "content/templates/gang.h"
#include "content/templates/storages.h"
#include "engine/core/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "idle/economy/resource_item.h"
#include "idle/economy/world_resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/storage_manager.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "presentation/ui/object_toggle_id_container.h"
#include "prison/gang/gang_manager.h"
#include "prison/gang/gang_references.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/gang_workers/gang_worker_spawner.h"
#include "quests/gang_workers/mine_gang_worker.h"
#include "quests/quest_mine/mine_cart.h"
#include "quests/quest_mine/resource_container.h"
#include "quests/quest_mine/resource_container_manager.h"
#include "quests/quest_mine/resource_hit_controller.h"
#include "support/quest_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vector3;

/// The shipped quarry on the day of its quest.
class QuestMineSceneTest : public support::QuestTest {
protected:
    // Saved data can be written only once the game is booted, and the gang selection must be
    // stored before LoadData rereads it. The quest is set before travelling, so the mine opens
    // with it active. An empty gang skips the gang setup altogether, and the load count is the
    // quest's target.
    void Enter(std::vector<int> gang = {}, int loads = 3) {
        BootFor([](content::Level& level) { content::AddDayCycle(level); });
        if (!gang.empty()) {
            Persist().PrisonLevelData().clearedRooms = {1, 2, 3, 4};
            Persist().SetSelectedGangMemberId(std::move(gang));
            GangManager::Instance()->gangUIController->SelectionController().LoadData();
        }
        StartDay({{.id = "mine", .count = loads}});
        GoTo(SceneType::Mine);
    }

    // Dereferences the lookup directly, so the number must belong to a rock in the current scene,
    // as 3 finds "Rock3".
    static ResourceContainer& Rock(int number) {
        return *engine::SceneObject::Find(fmt::format("Rock{}", number))->GetComponent<ResourceContainer>();
    }
    static std::vector<Ref<ResourceContainer>> Rocks() { return ResourceContainerManager::Instance()->Containers(); }
    static MineCart& Cart() { return *engine::FindComponent<MineCart>(); }
    static PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }
    static IdleStack& Hands() { return *Player().stacker; }
    static ResourceHitController& Reach() { return *Player().GetComponentInChildren<ResourceHitController>(); }

    // Ore that was collected once, or that cannot be interacted with now, is left out. The result
    // is a snapshot: pieces that drop later are not in it, and listed ones may be gone by the time
    // they are used.
    static std::vector<Ref<WorldResourceItem>> LooseOre() {
        std::vector<Ref<WorldResourceItem>> ore;
        for (const auto& item : engine::FindComponents<WorldResourceItem>()) {
            if (!item->CollectedOnce() && !item->InteractDisabled()) ore.push_back(item);
        }
        return ore;
    }
    /// Steps the player onto each piece of ore that lies about, until his hands are full.
    void Gather() {
        // Walks a snapshot, so a reference is tested again before use: running the game for one
        // piece may also pick up or remove another. Fullness is checked before each step, which
        // leaves the remaining ore on the ground.
        for (const auto& ore : LooseOre()) {
            if (Hands().CurrentStackState() == StackStates::Full) return;
            if (ore) PlayerSpawnPointController::WarpPlayer(ore->GetTransform().Position());
            RunFor(0.4f);
        }
    }
    // Compares the target by identity, so an arrow at another object in the same place does not
    // count. A hidden arrow fails even if its target is still set.
    static bool ArrowPointsAt(const engine::Transform& target) {
        const OnboardingShowArrow& arrow = *Onboarding::Instance()->items->showArrow;
        return arrow.activityItem->ActiveInHierarchy() && arrow.target.Get() == &target;
    }
};

TEST_F(QuestMineSceneTest, TheQuarryIsLaidOutAsItsCodeExpects) {
    Enter();
    EXPECT_FALSE(ResourceContainerManager::Instance()->dontDestroy);
    const auto rocks = Rocks();
    ASSERT_EQ(rocks.size(), 6u);
    EXPECT_GT(rocks.size(), engine::FindComponent<GangWorkerSpawner>()->workerWorldData.size()) << "rocks to spare";

    const Ref<InputStorage> load = Cart().storage;
    EXPECT_EQ(Cart().data.capacity, load->capacity);
    ASSERT_GE(load->workerPoints.size(), 2u);
    // The closest point of a volume to a point inside it is that point itself, so a distance near
    // zero means the worker stands within the unloading trigger.
    for (const auto& point : load->workerPoints) {
        EXPECT_LT(engine::Distance(load->trigger->ClosestPoint(point->Position()), point->Position()), 1e-3f);
    }
    for (const auto& rock : rocks) {
        const std::string& name = rock->GetObject().Name();
        EXPECT_GT(rock->MaxHealth(), 0) << name;
        EXPECT_GE(rock->items.size(), 4u) << name;
        // Asserted rather than expected because the next line reads element 0.
        ASSERT_EQ(rock->Containers().size(), 1u) << name << ": its ore has a world item";
        EXPECT_EQ(rock->Containers()[0].Id(), content::currencies::kOre);
        EXPECT_TRUE(engine::Navigation::SamplePosition(rock->WorkerPosition(), 0.2f)) << name << ": a worker can stand";

        // Its dynamite slot is for whoever carries one, and no worker is sent to it.
        EXPECT_FALSE(rock->storage->accessManager) << name;
        EXPECT_EQ(rock->storage->capacity, 1) << name;
        EXPECT_EQ(StorageManager::Instance()->GetClosestInputStorage(rock->WorkerPosition()), load) << name;
    }
    EXPECT_EQ(engine::FindComponent<MapChangePoint>()->sceneType, SceneType::Dig);
}

// Wherever the player works, no rock, its dynamite mark, the cart or its money is cut off by the screen's side, on a
// tall phone as on the usual screen and a tablet.
TEST_F(QuestMineSceneTest, TheWholeCaveIsOnScreenFromWallToWallWhereverThePlayerStands) {
    Enter();
    // The places where the player is put: the way out, the cart's unloading point, its money and,
    // added below, the working spot of each rock.
    std::vector<Ref<engine::Transform>> standings{engine::FindComponent<MapChangePoint>()->GetTransform(),
                                                  Cart().storage->GetTransform(), Cart().moneySpawner->GetTransform()};
    std::vector<Ref<engine::Renderer>> props;
    for (const auto& rock : Rocks()) {
        standings.push_back(rock->workerTransform);
        for (const auto& renderer : rock->GetObject().GetComponentsInChildren<engine::MeshRenderer>())
            props.emplace_back(renderer);
    }
    for (const Ref<engine::SceneObject>& object :
         {Ref<engine::SceneObject>(Cart().GetObject()), engine::SceneObject::Find("CartMoney")}) {
        for (const auto& renderer : object->GetComponentsInChildren<engine::MeshRenderer>())
            props.emplace_back(renderer);
    }
    // Guards against an empty pass: with few or no renderers found, the loops below would check
    // little and still succeed.
    ASSERT_GT(props.size(), 40u);
    // Its parent's name too, as the rocks' pieces and points are named alike.
    const auto Named = [](const engine::Component& part) {
        const Ref<engine::Transform> parent = part.GetTransform().Parent();
        return (parent ? parent->GetObject().Name() + "/" : std::string()) + part.GetObject().Name();
    };

    for (const auto& [width, height] : scene_support::kScreens) {
        engine::Screen::SetSize(width, height);
        for (const auto& standing : standings) {
            PlayerSpawnPointController::WarpPlayer(standing->Position());
            // Lets the game run on after the warp, so the view is measured once it has had time to
            // follow the player.
            RunFor(1.5f);
            const engine::Camera& camera = *engine::Camera::Main();
            const Vector3 player = camera.WorldToViewportPoint(Player().GetTransform().Position());
            EXPECT_TRUE(player.x > 0 && player.x < 1 && player.y > 0 && player.y < 1)
                << width << "x" << height << " at " << Named(*standing);
            for (const auto& prop : props) {
                const engine::Bounds bounds = prop->WorldBounds();
                // Viewport coordinates run from 0 to 1 across the screen, so both side faces of
                // the box must fall strictly between. Only x is checked for props, at the box's
                // middle height and depth; one above or below the screen is accepted.
                for (const float x : {bounds.min.x, bounds.max.x}) {
                    const float seen = camera.WorldToViewportPoint({x, bounds.Center().y, bounds.Center().z}).x;
                    EXPECT_TRUE(seen > 0 && seen < 1)
                        << width << "x" << height << ": " << Named(*prop) << " from " << Named(*standing);
                }
            }
        }
    }
    // The screen size is set statically rather than on this fixture, so it is put back for
    // whatever runs next.
    engine::Screen::SetSize(540, 960);
}

TEST_F(QuestMineSceneTest, TheFirstVisitPointsAtARockThenAtTheCartOnceThePlayersHandsAreFull) {
    Enter();
    ASSERT_FALSE(Persist().IsQuestMineOnboardingDone());
    ResourceContainer& first = Rock(1);
    EXPECT_TRUE(ArrowPointsAt(first.GetTransform()));

    // Swings only by the clip's events, and the first takes the arrows away.
    PlayerSpawnPointController::WarpPlayer(first.WorkerPosition());
    // Nothing here deals damage directly: the rock has to break from the player's own swings while
    // he stands at its working spot.
    ASSERT_TRUE(RunUntil([&] { return first.IsDestroyed(); }, 10));
    EXPECT_FALSE(ArrowPointsAt(first.GetTransform()));
    EXPECT_EQ(Rock(2).CurrentHealth(), Rock(2).MaxHealth()) << "out of reach";

    Gather();
    ASSERT_EQ(Hands().CurrentStackState(), StackStates::Full) << "one rock fills a new player's hands";
    EXPECT_TRUE(ArrowPointsAt(Cart().storage->GetTransform()));

    PlayerSpawnPointController::WarpPlayer(Cart().storage->GetTransform().Position());
    ASSERT_TRUE(RunUntil([] { return Persist().IsQuestMineOnboardingDone(); }, 5));
    EXPECT_TRUE(Flag("mine_tutorial_done").has_value());
    // Takes the capacity rather than the current count, since some ore may have left the hands
    // already. The hands were full before, so the two were equal then and the cart must end up
    // with exactly this many.
    const int carried = Hands().CollectCapacity();
    EXPECT_TRUE(RunUntil([&] { return Cart().storage->itemCount == carried; }, 5));
    EXPECT_EQ(Hands().ItemCount(), 0);
}

TEST_F(QuestMineSceneTest, ABrokenRockGrowsBackWholeAndAFullCartPaysAndCountsForTheQuest) {
    Enter();
    ResourceContainer& rock = Rock(3);
    // One hit worth the full health breaks the rock at once, without a player or worker.
    rock.TakeHit(static_cast<float>(rock.MaxHealth()), rock.GetTransform().Position());
    ASSERT_TRUE(rock.IsDestroyed());
    EXPECT_TRUE(rock.InteractDisabled());
    // Stops half a second short of the regrowth time to show the rock is still broken, then allows
    // up to four seconds for it to return. The further half second lets its pieces scale up before
    // they are measured.
    RunFor(static_cast<float>(rock.containerData.spawnDuration) - 0.5f);
    EXPECT_TRUE(rock.IsDestroyed());
    ASSERT_TRUE(RunUntil([&] { return !rock.IsDestroyed(); }, 4));
    RunFor(0.5f);
    for (const auto& part : rock.items) EXPECT_GT(part->GetTransform().LocalScale().x, 0.9f);
    EXPECT_EQ(rock.CurrentHealth(), rock.MaxHealth());

    // A load's worth of ore in the cart.
    InputStorage& load = *Cart().storage;
    for (int i = 0; i < Cart().data.capacity; ++i) {
        engine::SceneObject& ore = content::currencies::ItemTemplate(content::currencies::kOre).Instantiate();
        load.AddItem(*ore.GetComponent<ResourceItem>());
    }
    ASSERT_TRUE(RunUntil([] { return Flag("mine_quest").value_or(0) > 0; }, 2));
    // Enter was called with its default of three loads, so one full cart is a third of the quest.
    EXPECT_FLOAT_EQ(*Flag("mine_quest"), 1.0f / 3);
    const Ref<CurrencySpawner> money = Cart().moneySpawner;
    ASSERT_TRUE(RunUntil([&] { return money->TotalValue() == Cart().data.money; }, 3));
    // The load stays in the cart for the wait duration after it fills, so the limit is that time
    // plus a second of slack.
    ASSERT_TRUE(RunUntil([&] { return load.itemCount == 0; }, Cart().data.waitDuration + 1));
}

TEST_F(QuestMineSceneTest, HandsThatReachIntoTheCartTakeNothingFromItsLoadOnceItIsPaidFor) {
    Enter();
    InputStorage& load = *Cart().storage;
    for (int i = 0; i < Cart().data.capacity; ++i) {
        // Uses the world item template because the ore needs the component that records
        // collection. Marking it collected makes it look like ore that has already passed through
        // someone's hands.
        engine::SceneObject& ore = content::WorldItemTemplate(content::currencies::kOre).Instantiate();
        ore.GetComponent<WorldResourceItem>()->SetCollectedOnce(true);
        load.AddItem(*ore.GetComponent<ResourceItem>());
    }
    // The player stands where he unloads, with the tub within his hands' reach.
    PlayerSpawnPointController::WarpPlayer(load.GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return load.itemCount == 0; }, Cart().data.waitDuration + 1));
    // He goes for a fresh piece elsewhere.
    const Vector3 elsewhere = Rock(4).WorkerPosition() + Vector3(0, 0, 1);
    content::WorldItemTemplate(content::currencies::kOre).Instantiate(elsewhere, engine::kIdentity);
    PlayerSpawnPointController::WarpPlayer(elsewhere);
    RunFor(1);
    EXPECT_EQ(Hands().ItemCount(), 1) << "only that piece: the paid ore went back to its pool";
    // Counting alone would miss a held item whose object has been switched off, so each one in the
    // hands must also be active.
    for (const auto& item : Hands().allResItems) EXPECT_TRUE(item->GetObject().ActiveInHierarchy());
}

TEST_F(QuestMineSceneTest, ADynamiteInARockLightsItsFuseAndBlowsTheRockUp) {
    Enter();
    ResourceContainer& rock = Rock(2);
    engine::SceneObject& stick = content::currencies::ItemTemplate(content::currencies::kDynamite).Instantiate();
    const Ref<engine::ParticleSystem> fuse = stick.GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_TRUE(fuse);
    // Establishes that the fuse is idle beforehand, so that its playing later can be put down to
    // the storage receiving the stick.
    ASSERT_FALSE(fuse->IsPlaying());
    rock.storage->AddItem(*stick.GetComponent<ResourceItem>());
    RunFor(0.2f);
    // Checked well inside the delay: the rock is already marked for destruction while the stick is
    // still burning. The wait below allows the full delay plus half a second.
    EXPECT_TRUE(rock.WillDestroy());
    EXPECT_TRUE(fuse->IsPlaying()) << "it burns";
    ASSERT_TRUE(RunUntil([&] { return rock.IsDestroyed(); }, ResourceContainer::DynamiteDelay + 0.5f));
    RunFor(0.2f);
    EXPECT_FALSE(rock.storage->HasItem()) << "the stick is gone";
}

TEST_F(QuestMineSceneTest, TheGangMinesTheRocksAndFillsTheCartWhileThePlayerWaits) {
    // Enough work that the way out stays shut.
    Enter({2, 3}, 100);
    const auto workers = engine::FindComponent<GangWorkerSpawner>()->Workers();
    ASSERT_EQ(workers.size(), 2u);
    // The player stays at the door.
    int loads = 0;
    // Counts the times the cart starts processing a load. The handler holds a reference to the
    // local counter, which outlives all the running done below.
    Cart().onProgressStarted.Add([&loads] { ++loads; });
    std::set<const ResourceContainer*> mined;
    // Samples once a second which rock each worker holds; a worker between rocks yields none. The
    // set keeps distinct rocks, so staying at one for many seconds adds a single entry.
    for (int second = 0; second < 120; ++second) {
        RunFor(1);
        for (const auto& worker : workers) {
            const auto mine = worker.As<MineGangWorker>();
            if (const Ref<ResourceContainer> rock = mine->Container()) mined.insert(rock.Get());
        }
    }
    // Four loads in 120 seconds means one every 30 seconds on average, with no help from the
    // player.
    EXPECT_GE(loads, 4);
    EXPECT_GE(mined.size(), 3u) << "they move on to other rocks";
    EXPECT_GT(Cart().moneySpawner->TotalValue(), 0) << "nobody collects it";
    EXPECT_EQ(TakeFaults(), 0);
}

}  // namespace
}  // namespace game
