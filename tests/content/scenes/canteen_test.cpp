#include <fmt/format.h>

#include <set>

#include <gmock/gmock.h>

#include "content/economy/currencies.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/scenes/support/framing.h"
#include "engine/core/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/spline/spline.h"
#include "firstplay/tutorials/persist_state_checker.h"
#include "foundation/levels/level_references.h"
#include "foundation/pooling/object_pools.h"
#include "idle/customers/customer_road.h"
#include "idle/customers/road_manager.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/economy/resource_item.h"
#include "idle/requests/customer_request.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/canteen/customer_brain_food.h"
#include "quests/canteen/customer_desk.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_request_manager.h"
#include "quests/canteen/customer_seat.h"
#include "quests/canteen/food_producer.h"
#include "quests/canteen/food_station.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "support/hud_cover.h"
#include "support/quest_test.h"

namespace game {
namespace {

using namespace content::currencies;
using engine::Inactive;

constexpr engine::Vector3 kChest{0, 1.2f, 0}, kHead{0, 1.8f, 0};

/// The shipped canteen on a day of its quest. The test carries the food; the player only wipes.
class CanteenTest : public support::QuestTest {
protected:
    void Enter() {
        BootFor([](content::Level&) {});
        StartDay({{.id = "food", .count = 8}});
        GoTo(SceneType::Food);
        PlayerSpawnPointController::WarpPlayer({0, 0, -6});
    }

    static FoodStation& Station(std::string_view id) {
        for (const auto& station : engine::FindComponents<FoodStation>(Inactive::Include)) {
            if (station->buildingItem->id == id) return *station;
        }
        throw std::runtime_error("no such station");
    }
    static Storage& Counter(std::string_view name) {
        for (const auto& storage : engine::FindComponents<InputStorage>(Inactive::Include)) {
            if (storage->GetObject().Name() == name) return *storage;
        }
        throw std::runtime_error("no such counter");
    }
    static CustomerCheckout& Checkout() { return *engine::FindComponent<CustomerCheckout>(); }
    static std::vector<engine::Ref<CustomerSeat>> OpenSeats() { return CustomerDeskController::Instance()->Seats(); }

    /// One portion from its station to its counter.
    void Serve(std::string_view station, std::string_view counter) {
        OutputStorage& cooked = *Station(station).producer->outputStorage;
        ASSERT_TRUE(RunUntil([&] { return cooked.HasItem(); }, 10));
        Storage& to = Counter(counter);
        to.StartRoutine(to.AddItem(cooked.TakeLastItem(), 0.05f, ProduceMethod::JumpOut));
        RunFor(0.2f);
    }

    static CustomerDesk& Desk(std::string_view name) {
        for (const auto& desk : engine::FindComponents<CustomerDesk>(Inactive::Include)) {
            if (desk->GetObject().Name() == name) return *desk;
        }
        throw std::runtime_error("no such desk");
    }

    /// The point of the floor that is seen there on screen.
    static engine::Vector3 FloorSeenAt(const engine::Camera& camera, engine::Vector2 share) {
        const engine::Vector3 near = camera.ViewportToWorldPoint({share, 1});
        const engine::Vector3 far = camera.ViewportToWorldPoint({share, 2});
        return near + (far - near) * (near.y / (near.y - far.y));
    }

    static int Worth(std::string_view currency) { return ResourceItem::Of(ItemTemplate(currency)).Value(); }
};

TEST_F(CanteenTest, TheRoomIsLaidOutAsItsCodeExpects) {
    Enter();
    for (const bool survives : {CustomerDeskController::Instance()->dontDestroy, RoadManager::Instance()->dontDestroy,
                                CustomerRequestManager::Instance()->dontDestroy}) {
        EXPECT_FALSE(survives);
    }

    // Four stops, and the end of the line one more; diners without a seat wait there rather than vanish.
    RoadManager& roads = *RoadManager::Instance();
    EXPECT_EQ(roads.type, QuestType::Food);
    EXPECT_GT(roads.eatDuration, 0);
    ASSERT_EQ(roads.customerRoads.size(), 1u);
    CustomerRoad& line = *roads.customerRoads[0];
    EXPECT_FALSE(line.isLastRoad);
    EXPECT_EQ(roads.stoppingCPs.size(), 4u);
    EXPECT_LE(engine::Distance(line.endPoint->Position(), line.roadSpline->points.back()->GetTransform().Position()),
              1);

    // The first desk is open, and every seat can be used, emptied and cleaned.
    ASSERT_GE(OpenSeats().size(), 2u);
    const auto seats = engine::FindComponents<CustomerSeat>(Inactive::Include);
    EXPECT_EQ(seats.size(), 16u);
    std::set<std::string> piles;
    for (const auto& seat : seats) {
        EXPECT_EQ(seat->trashOutputStorage->Capacity(), 1);
        EXPECT_TRUE(seat->trashOutputStorage->HasCurrency(Get(kDirtyPlate)));
        EXPECT_TRUE(seat->inputStorages.at(0)->HasCurrency(Get(kTrayPlate)));
        EXPECT_TRUE(seat->dirtyTableArea->cleanerStateController);
        EXPECT_EQ(seat->dirtyTableArea->exclamationImage->GetTransform().LocalPosition(), engine::kZero);
        piles.insert(seat->currencySpawner->id);
    }
    EXPECT_EQ(piles.size(), 4u);
    EXPECT_FALSE(piles.contains(""));

    // Whoever is sent to a storage stands inside the volume through which it is used.
    for (const auto& storage : engine::FindComponents<Storage>(Inactive::Include)) {
        if (!storage->accessManager) continue;
        ASSERT_TRUE(storage->trigger) << storage->GetObject().Name();
        const engine::Bounds volume = storage->trigger->WorldBounds();
        for (const auto& point : storage->workerPoints) {
            const engine::Vector3 at = point->Position() + engine::Vector3(0, 0.5f, 0);
            EXPECT_TRUE(volume.Contains(at)) << storage->GetObject().Name();
        }
    }
}

TEST_F(CanteenTest, ADinerTakesAPortionAtEachCounterSitsDownPaysAndLeavesAPlateAndADirtyTable) {
    Enter();
    // A new player has the soup and the hot dogs, and diners order one of each.
    EXPECT_EQ(Checkout().pairs.size(), 2u);
    Serve("soup_station", "SoupCounter");
    Serve("hot_dog_station", "HotDogCounter");

    engine::Ref<CustomerSeat> seat;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& each : OpenSeats()) {
                if (each->IsOccupied()) seat = each;
            }
            return seat;
        },
        40));
    EXPECT_NEAR(Flag("food_quest").value_or(0), 1 / 8.0f, 1e-4f);
    EXPECT_TRUE(Counter("SoupCounter").IsEmpty());
    EXPECT_TRUE(Counter("HotDogCounter").IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return seat->HasTrash(); }, 20));
    EXPECT_EQ(seat->dirtyTableArea->State(), TableDirtState::Dirty);
    const int bill = Worth(kSoup) + Worth(kHotDog);
    EXPECT_TRUE(RunUntil([&] { return seat->currencySpawner->TotalValue() == bill; }, 5));
    EXPECT_FALSE(seat->IsAvailable());

    // Cleared and wiped by the player, it takes the next diner.
    seat->trashOutputStorage->TakeLastItem();
    EXPECT_FALSE(seat->IsAvailable());
    PlayerSpawnPointController::WarpPlayer(seat->trashOutputStorage->GetTransform().Position());
    EXPECT_TRUE(RunUntil([&] { return seat->IsAvailable(); }, 2));
}

TEST_F(CanteenTest, StationsAreSoldInTheOrderOfTheLineAndAddTheirFoodToTheOrders) {
    Enter();
    FoodStation& apples = Station("apple_station");
    FoodStation& sandwiches = Station("sandwich_station");
    EXPECT_TRUE(apples.isAvailable);
    EXPECT_FALSE(sandwiches.isAvailable);
    EXPECT_FALSE(Counter("AppleCounter").GetObject().ActiveSelf());

    IdleInventory::EarnMoney(1000);
    PlayerSpawnPointController::WarpPlayer(apples.dropZone->GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return apples.isUnlocked; }, 10));
    EXPECT_TRUE(Counter("AppleCounter").GetObject().ActiveSelf());
    ASSERT_EQ(Checkout().pairs.size(), 3u);
    EXPECT_EQ(Checkout().pairs[2].customerRequestData.currency, &Get(kApple));
    EXPECT_TRUE(RunUntil([&] { return apples.producer->outputStorage->HasItem(); }, 10));
    EXPECT_TRUE(RunUntil([&] { return sandwiches.isAvailable; }, 5));
    EXPECT_FALSE(sandwiches.isUnlocked);
}

TEST_F(CanteenTest, AStationsLevelGivesItsStorageMoreRoomAndItCooksToFillIt) {
    Enter();
    FoodStation& soup = Station("soup_station");
    OutputStorage& pot = *soup.producer->outputStorage;
    const int before = pot.Capacity();
    ASSERT_TRUE(RunUntil([&] { return pot.IsFull(); }, 20));

    IdleInventory::EarnMoney(1000);
    soup.UpgradeLevel(BuildingUpgradeType::OutputCapacity);
    EXPECT_GT(pot.Capacity(), before);
    EXPECT_EQ(pot.Capacity(), soup.persistData->outputCapacity);
    EXPECT_TRUE(RunUntil([&] { return pot.itemCount == pot.Capacity(); }, 20));
}

// The seats of a desk are handed out the moment it is bought, and to every diner whose order is complete while the desk
// still grows into place: each of them must sit down, eat and go.
TEST_F(CanteenTest, DinersHandedTheSeatsOfADeskThatIsStillGrowingSitEatAndLeave) {
    Enter();
    CustomerDesk& second = Desk("Desk2");
    ASSERT_FALSE(second.isUnlocked);
    std::vector<engine::Vector3> seatedAt;
    for (const auto& seat : second.seats) seatedAt.push_back(seat->SitPoint()->Position());

    // Six diners served: four take the first desk and leave it dirty, and two are left waiting for a seat. A seventh
    // has his soup, and waits for a hot dog.
    for (int i = 0; i < 6; ++i) {
        Serve("soup_station", "SoupCounter");
        Serve("hot_dog_station", "HotDogCounter");
    }
    Serve("soup_station", "SoupCounter");
    const auto waiting = [] {
        std::vector<engine::Ref<CustomerBrainFood>> found;
        for (const auto& diner : engine::FindComponents<CustomerBrainFood>()) {
            if (diner->IsWaitingForSeat()) found.emplace_back(diner);
        }
        return found;
    };
    ASSERT_TRUE(RunUntil([&] { return waiting().size() == 2 && Counter("SoupCounter").IsEmpty(); }, 90));
    const std::vector<engine::Ref<CustomerBrainFood>> diners = engine::FindComponents<CustomerBrainFood>();

    IdleInventory::EarnMoney(1000);
    PlayerSpawnPointController::WarpPlayer(second.dropZone->GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return second.isUnlocked; }, 10));
    PlayerSpawnPointController::WarpPlayer({0, 0, -6});
    EXPECT_TRUE(waiting().empty()) << "the waiting diners are handed seats as the desk opens";

    // The last hot dog comes as the table has just begun to grow.
    const engine::Transform& table = *second.GetTransform().Find("Table");
    ASSERT_TRUE(RunUntil([&] { return table.LocalScale().x < 0.5f; }, 2));
    Counter("HotDogCounter").AddItem(ObjectPools::CreateObject<ResourceItem>(ItemTemplate(kHotDog)));
    for (int frame = 0; frame < 120; ++frame) {
        for (size_t i = 0; i < seatedAt.size(); ++i) {
            ASSERT_LT(engine::Distance(second.seats[i]->SitPoint()->Position(), seatedAt[i]), 0.05f)
                << "a seat's place moves as the table grows, at scale " << table.LocalScale().x;
        }
        Step();
    }

    const auto eaten = [&] {
        return std::ranges::count_if(second.seats, [](const auto& seat) { return seat->HasTrash(); });
    };
    EXPECT_TRUE(RunUntil([&] { return eaten() == 3; }, 30)) << eaten() << " of the three ate at the new desk";
    const int bill = 3 * (Worth(kSoup) + Worth(kHotDog));
    EXPECT_TRUE(RunUntil([&] { return second.seats.front()->currencySpawner->TotalValue() == bill; }, 2));
    EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(diners, [](const auto& diner) { return diner; }); }, 30))
        << "every diner left the canteen";
}

// Tall phones see the room from wall to wall, as the usual screen does, and so does a tablet; and nothing of the
// interface hides a place from the player, wherever in the room he is.
TEST_F(CanteenTest, EveryPlaceToWorkAtIsOnScreenWhereverThePlayerStands) {
    BootFor([](content::Level&) {});
    Persist().SetIsFoodOnBoardingDone(true);
    StartDay({{.id = "food", .count = 8}});
    GoTo(SceneType::Food);
    // The buttons down the side are those of a player past the first tutorial.
    engine::FindComponent<PersistStateChecker>()->CheckOnboardingStates();

    // The kitchen's stations and counters, every seat's place, the money, the plate cleaner, the bin and the way out.
    // Each from the floor to the height of whoever works there, and the bin and the stations' ranges up to their tops.
    scene_support::Places places;
    places.Add(engine::FindComponent<MapChangePoint>()->GetTransform(), kChest.y);
    for (const auto& storage : engine::FindComponents<Storage>(Inactive::Include)) {
        if (storage->accessManager) places.Add(storage->GetTransform(), kChest.y);
    }
    for (const auto& pile : engine::FindComponents<CurrencySpawner>(Inactive::Include))
        places.Add(pile->GetTransform(), kChest.y);
    ASSERT_GT(places.stands.size(), 20u);
    places.See(engine::FindComponent<TrashStorage>()->GetTransform().Find("Bin")->Position(), kChest.y);
    for (const auto& station : engine::FindComponents<FoodStation>(Inactive::Include))
        places.See(station->GetTransform().Position() + kHead);
    scene_support::SeeQuestSigns(places);
    scene_support::SeeExitSign(places);

    EXPECT_THAT(scene_support::HiddenFromEveryStand(places, kHead, [this] { RunFor(1.5f); }), testing::IsEmpty());
    // The quest sign reads from across the room on the usual phone, not only in its own place.
    RunFor(0.5f);
    EXPECT_GE(scene_support::QuestSignLinePixels(), 12.0f);
}

// The quest's offer to skip hangs under the left end of its card, over the kitchen's back wall: the menu on that wall
// must stay clear of it on every screen, wherever the player stands to work, so that both read whole.
TEST_F(CanteenTest, TheSkipOfferAndTheMenuBoardNeverCoverEachOther) {
    Enter();
    engine::Ref<engine::UiRect> offer;
    for (const auto& rect : engine::FindComponents<engine::UiRect>(Inactive::Include)) {
        if (rect->GetObject().Name() == "SkipQuest") offer = rect;
    }
    ASSERT_TRUE(offer);
    std::vector<engine::Ref<engine::Transform>> stands{engine::FindComponent<MapChangePoint>()->GetTransform()};
    for (const auto& storage : engine::FindComponents<Storage>(Inactive::Include)) {
        if (storage->accessManager) stands.emplace_back(storage->GetTransform());
    }
    for (const auto& pile : engine::FindComponents<CurrencySpawner>(Inactive::Include))
        stands.emplace_back(pile->GetTransform());

    using content::canteen_plan::kMenuBoard;
    constexpr engine::Vector2 kBoard = content::props::kMenuBoardSize;
    for (const auto& [width, height] : scene_support::kScreens) {
        engine::Screen::SetSize(width, height);
        for (const auto& stand : stands) {
            PlayerSpawnPointController::WarpPlayer(stand->Position());
            RunFor(1.5f);
            const engine::Camera& camera = *engine::Camera::Main();
            engine::Rect board{engine::Vector2(1e9f), engine::Vector2(-1e9f)};
            for (const float x : {-kBoard.x / 2, kBoard.x / 2}) {
                for (const float y : {0.0f, kBoard.y}) {
                    const engine::Vector3 seen = camera.WorldToScreenPoint(kMenuBoard + engine::Vector3(x, y, 0));
                    board.min = glm::min(board.min, engine::Vector2(seen.x, seen.y));
                    board.max = glm::max(board.max, engine::Vector2(seen.x, seen.y));
                }
            }
            const engine::Rect skip = support::ScreenRectOf(*offer);
            EXPECT_FALSE(support::Overlap(board, skip)) << fmt::format(
                "{}x{} from {}: the board ({:.0f}, {:.0f})-({:.0f}, {:.0f}), the offer ({:.0f}, "
                "{:.0f})-({:.0f}, {:.0f})",
                width, height, stand->GetObject().Path(), board.min.x, board.min.y, board.max.x, board.max.y,
                skip.min.x, skip.min.y, skip.max.x, skip.max.y);
        }
    }
    engine::Screen::SetSize(540, 960);
}

// A new player takes the money of the first diners and goes back to the kitchen for more food: from the desks on the
// side of the kitchen's way in, the first among them, his way there passes behind no diner's back, where he would
// pick up a plate and then have no hands for the food.
TEST_F(CanteenTest, TheWayFromTheMoneyToTheKitchenTakesUpNoPlate) {
    Enter();
    const engine::NavAgent& walker = *LevelReferences::Instance()->playerTransform->GetComponent<engine::NavAgent>();
    const engine::Vector3 reach(walker.radius, 0, walker.radius);
    std::vector<engine::Bounds> plates;
    for (const auto& seat : engine::FindComponents<CustomerSeat>(Inactive::Include)) {
        const engine::Bounds zone = seat->trashOutputStorage->trigger->WorldBounds();
        plates.push_back({zone.min - reach, zone.max + reach});
    }
    for (const auto& pile : engine::FindComponents<CurrencySpawner>(Inactive::Include)) {
        if (pile->GetTransform().Position().x > 0) continue;
        for (const char* station : {"soup_station", "hot_dog_station"}) {
            const engine::Vector3 to = Station(station).producer->outputStorage->GetTransform().Position();
            const engine::NavPath way =
                engine::Navigation::CalculatePath(pile->GetTransform().Position(), to, walker.Filter());
            ASSERT_EQ(way.status, engine::NavPathStatus::Complete) << pile->id;
            for (size_t i = 0; i + 1 < way.corners.size(); ++i) {
                for (float share = 0; share <= 1; share += 0.05f) {
                    const engine::Vector3 at = glm::mix(way.corners[i], way.corners[i + 1], share) + kChest / 2.0f;
                    EXPECT_TRUE(
                        std::none_of(plates.begin(), plates.end(), [&](const auto& zone) { return zone.Contains(at); }))
                        << pile->id << " to " << station << " at " << at.x << ", " << at.z;
                }
            }
        }
    }
}

// The tutorial's first show looks at the soup pot in the kitchen's far corner, and sees the room as the player does.
TEST_F(CanteenTest, TheSoupPotIsShownInsideTheRoom) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return Flag("camera_show").has_value(); }, 5));
    RunFor(0.8f);
    ASSERT_TRUE(Flag("camera_show"));
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vector3 pot = Station("soup_station").producer->outputStorage->GetTransform().Position();
    EXPECT_TRUE(support::IsInTheOpen(camera, pot, support::HudCover()));
    EXPECT_TRUE(support::IsInTheOpen(camera, pot + kChest, support::HudCover()));
    // The middle of the screen is well inside the room, not at its walls with the outside beyond them.
    using namespace content::canteen_plan;
    const engine::Vector3 middle = FloorSeenAt(camera, {0.5f, 0.5f});
    EXPECT_LT(std::abs(middle.x), kHalfWidth - 2);
    EXPECT_GT(middle.z, kBackZ + 2);
    EXPECT_LT(middle.z, kFrontZ - 2);
}

TEST_F(CanteenTest, TheBinTakesEveryFoodThatTheCountersTakeFromFullHands) {
    Enter();
    // Gold meals come in a reward and only the soup counter takes them: with that counter full, the bin is the only way
    // to free the hands for what the line wants.
    IdleStack& arms = *LevelReferences::Instance()->playerBrain->stacker;
    for (const std::string_view food : {kGoldFood, kGoldFood, kHotDog})
        arms.AddOneItem(ObjectPools::CreateObject<ResourceItem>(ItemTemplate(food)));
    ASSERT_TRUE(RunUntil([&] { return arms.allResItems.size() == 3; }, 2));

    const TrashStorage& bin = *engine::FindComponent<TrashStorage>();
    PlayerSpawnPointController::WarpPlayer(bin.trigger->WorldBounds().Center());
    EXPECT_TRUE(RunUntil([&] { return arms.allResItems.empty(); }, 5));
}

}  // namespace
}  // namespace game
