/*
 * Tests a laundry road on which customers drop dirty clothes on a pile, queue at the points and
 * wait for clean ones. The fixture builds the road with two points, two piles, a counter and a
 * money pile. Admit then sends customers in one by one, and Stock puts clean pieces on the counter
 * as the player would. What happened is read from the pile counts, the customers' positions, the
 * money and the served list, which gains an entry for each piece handed over.
 */
#include "content/characters/customers.h"
#include "content/economy/currencies.h"
#include "content/templates/storages.h"
#include "idle/economy/resource_item.h"
#include "idle/requests/request_ui.h"
#include "idle/stacks/idle_stack.h"
#include "prison/money/currency_spawner.h"
#include "quests/laundry/customer_brain_laundry.h"
#include "quests/laundry/laundry_customer_road.h"
#include "support/people_test.h"

namespace game {
namespace {

using engine::SceneObject;
using testing::Each;

constexpr char kDirty[] = "dirty_clothes", kClean[] = "clean_clothes";

/// A road of two places. Customers ask for 4 pieces, and bring 7; those who find it full bring 4.
class LaundryCustomersTest : public support::PeopleTest {
protected:
    LaundryCustomersTest() {
        AddFloor();
        CustomerBrain::onRequestComplete.Add([this](QuestType type) { served.push_back(type); });
        Build("Laundry", [this](SceneObject& root) {
            road = root.AddChild("Road").AddComponent<LaundryCustomerRoad>();
            road->type = QuestType::IronClothes;
            road->maxCustomerAmount = 2;
            road->spawnPoint = root.AddChild("Spawn", {-6, 0, 0}).GetTransform();
            road->inputStorage =
                content::AddInputStorage(root.AddChild("Counter", {5, 0, 5}), {.currencies = {kClean}, .capacity = 20});
            road->currencySpawner = content::AddMoneyPile(root.AddChild("Money", {7, 0, 0}), "");
            road->customerBrainLaundry = engine::Template::Define("Customer", [](SceneObject& customer) {
                content::FurnishCustomer(customer.AddComponent<CustomerBrainLaundry>(), {kDirty, kClean});
            });
            for (const float z : {0.0f, -2.0f}) {
                // Only the front point, at z = 0, lets its customer be served; the one behind has
                // to move up first.
                road->points.emplace_back(root.AddChild("Point", {3, 0, z}).AddComponent<CustomerPoint>())->canDrop =
                    z == 0;
                AddPile(root.AddChild("Pile", {-2, 0, z}));
            }
        });
    }

    void AddPile(SceneObject& object) {
        auto& request = object.AddComponent<StorageRequest>();
        request.storage =
            content::AddOutputStorage(object, {.currencies = {kDirty}, .capacity = 100, .hasStand = false});
        request.resourceItemDropped = content::currencies::ItemTemplate(kDirty);
        // Equal ends take chance out of the amounts. A request for 4 comes with 7 dirty pieces and
        // a request for 1 with 4, three more than asked in both cases.
        request.requestAmount = {4, 4};
        request.requestAmountOnFull = {1, 1};
        road->requests.emplace_back(request);
    }

    void Stock(int pieces) {
        for (int i = 0; i < pieces; ++i) {
            road->inputStorage->AddItem(
                *content::currencies::ItemTemplate(kClean).Instantiate().GetComponent<ResourceItem>());
        }
    }

    /// Lets this many more come, and gives them time to settle or to leave.
    void Admit(int count) {
        // Stops the road from sending customers by itself, so that exactly the given number comes.
        road->isDisabled = true;
        for (int i = 0; i < count; ++i) {
            // Whether the road is full is asked anew for each customer, as it decides which of the
            // two amounts he gets.
            road->SpawnCustomer(road->IsRoadFull());
            RunFor(7);
        }
    }

    auto Customers() { return road->GetComponentsInChildren<CustomerBrainLaundry>(); }
    int Dropped(int pile) { return road->requests[pile]->storage->itemCount; }
    auto IsOnPoint(int point) { return support::IsNear(road->points[point]->GetTransform().Position(), 0.45f); }

    engine::Ref<LaundryCustomerRoad> road;
    std::vector<QuestType> served;
};

TEST_F(LaundryCustomersTest, TheFirstComesAtOnceAndAFullRoadSlowsTheRest) {
    Step();
    EXPECT_EQ(Customers().size(), 1u);
    // One comes at the first step and two more within 2.1 seconds, so even the full road of two
    // places gets a third. The next 1.9 seconds must bring nobody.
    ASSERT_TRUE(RunUntil([&] { return Customers().size() == 3; }, 2.1f));
    RunFor(1.9f);
    EXPECT_EQ(Customers().size(), 3u);
}

TEST_F(LaundryCustomersTest, CustomersFillTheSmallerPileAndThoseBeyondTheQueueLeave) {
    Admit(3);
    // The first customer drops 7 on pile 0, and the second picks the empty pile 1. The third finds
    // the piles level and the road full, so he leaves 4 on pile 0, making 11, and goes.
    EXPECT_EQ(Dropped(0), 7 + 4);
    EXPECT_EQ(Dropped(1), 7);
    ASSERT_EQ(Customers().size(), 2u);
    EXPECT_THAT(Customers()[0]->GetTransform().Position(), IsOnPoint(0));
    EXPECT_THAT(Customers()[1]->GetTransform().Position(), IsOnPoint(1));
    // The request is shown for the customer at the front and stays hidden for the one behind.
    EXPECT_TRUE(Customers()[0]->requestUIController->requestUis[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(Customers()[1]->requestUIController->requestUis[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(served.empty());
}

TEST_F(LaundryCustomersTest, EachPieceCountsAndPaysAndTheQueueMovesUp) {
    Admit(2);
    const auto first = Customers()[0], second = Customers()[1];
    // Five pieces cover the first customer's 4 and leave one for the second, who must reach the
    // front point to get it.
    Stock(5);
    RunFor(1.6f);
    EXPECT_EQ(first->stacker->ItemCount(), 4);
    EXPECT_FALSE(road->IsRoadFull());

    RunFor(6);
    EXPECT_FALSE(first);
    EXPECT_THAT(second->GetTransform().Position(), IsOnPoint(0));
    // The list counts pieces, not customers: 4 from the first and 1 from the second, though the
    // second's request is still open.
    EXPECT_THAT(served, testing::AllOf(testing::SizeIs(5), Each(QuestType::IronClothes)));
    EXPECT_EQ(road->currencySpawner->TotalValue(),
              5 * ResourceItem::Of(content::currencies::ItemTemplate(kClean)).Value());
}

TEST_F(LaundryCustomersTest, WhatAFullPileRefusesIsNotCarriedOn) {
    // He brings 7 pieces and the pile takes 3, so the other 4 must vanish from his hands.
    road->requests[0]->storage->SetCapacity(3);
    Admit(1);
    EXPECT_EQ(Dropped(0), 3);
    EXPECT_TRUE(Customers()[0]->GetComponentsInChildren<ResourceItem>().empty());
}

}  // namespace
}  // namespace game
