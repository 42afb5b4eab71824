/*
 * Takes one laundry customer from arrival to departure. Init loads it with dirty clothes and sends
 * it to a pile, where it drops them and then either leaves or joins the queue. A queued customer
 * claims points until it gets one that serves, where StartRequest hands it fresh pieces until none
 * are wanted. On the way it reports to the road's dropping and queue counts, which must stay
 * balanced because they decide whether the road is full.
 */
#include "quests/laundry/customer_brain_laundry.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/resource_item.h"
#include "idle/requests/request_ui.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"
#include "quests/laundry/laundry_customer_road.h"

namespace game {
namespace {

/// A customer brings this many more pieces than it asks for.
constexpr int kSparePieces = 3;
constexpr float kDropDuration = 0.3f;
/// The squared distance from its point within which a customer turns the point's way.
constexpr float kRotateOffset = 0.2f;
constexpr float kRotateMultiplier = 3;

}  // namespace

void CustomerBrainLaundry::Init(StorageRequest& request, bool isRoadFull, LaundryCustomerRoad& road) {
    GetAppearance();
    _droppedCount =
        StorageRequest::GetRandomRequestAmount(isRoadFull ? request.requestAmountOnFull : request.requestAmount);
    requestUIController->CreateRequests({{road.inputStorage, road.inputStorage->currencies.at(0), _droppedCount}},
                                        false);
    GetStackActionRefs();
    // A customer that asks for 4 pieces carries 4 + 3 = 7, so each visit leaves the pile with more
    // than the request takes, as long as the pile has room.
    CarryDirtyClothes(*request.resourceItemDropped, _droppedCount + kSparePieces);

    // Whether to queue is settled at spawn: isRoadFull is captured by value, so a queue that moves
    // up during the walk changes nothing.
    const auto onPileReached = [this, isRoadFull, pile = request.storage,
                                road = engine::Ref<LaundryCustomerRoad>(road)] {
        DropClothes(*pile);
        if (isRoadFull) {
            MoveToEnd(*road);
        } else {
            JoinQueue(*road);
        }
        // Takes back the one that SpawnCustomer added. JoinQueue has counted the customer by now,
        // so the road's total never misses it between pile and queue.
        road->AddDroppingCustomerCount(-1);
    };
    MoveTo(request.storage->GetTransform().Position(), 0, onPileReached, {}, false);
}

void CustomerBrainLaundry::OnAfterFrame() {
    SetMagnitudeNavmesh();
    TryLerpRotation();
}

void CustomerBrainLaundry::TryLerpRotation() {
    if (!_point) return;
    engine::Transform& pose = GetTransform();
    const engine::Transform& point = _point->GetTransform();
    // The limit is compared with a squared distance, so 0.2 means about 0.45 units from the point.
    if (engine::SqrDistance(pose.Position(), point.Position()) > kRotateOffset) return;
    // At 60 frames a second the weight is 3 / 60 = 0.05: each frame covers a twentieth of the
    // remaining turn, which slows as it nears the end.
    pose.SetRotation(engine::Lerp(pose.Rotation(), point.Rotation(), kRotateMultiplier * engine::Time::Delta()));
}

void CustomerBrainLaundry::CarryDirtyClothes(engine::Template& item, int amount) {
    for (int i = 0; i < amount; ++i) {
        stacker->startResourceItems.emplace_back(ObjectPools::CreateObject<ResourceItem>(item, &GetTransform()));
    }
    stacker->InitComponents();
}

void CustomerBrainLaundry::DropClothes(Storage& pile) {
    for (const auto& item : stacker->TakeAllItems()) {
        // What a full pile refuses would otherwise stay in the customer's arms, under the fresh clothes.
        if (pile.IsFull()) {
            ObjectPools::DestroyObject(item->GetObject());
        } else {
            pile.StartRoutine(pile.AddItem(item, kDropDuration, ProduceMethod::JumpOut));
        }
    }
}

void CustomerBrainLaundry::JoinQueue(LaundryCustomerRoad& road) {
    GetPointAndExecuteTask(road);
    road.AddQueueCustomerCount(1);
    // A customer that is not yet being served claims again at each move of the queue, and listens
    // until StartRequest unsubscribes it.
    if (!_point || !_point->canDrop) road.onCustomerDequeue.Add(this, &CustomerBrainLaundry::OnCustomerDequeue);
}

void CustomerBrainLaundry::GetPointAndExecuteTask(LaundryCustomerRoad& road) {
    GetAvailablePoint(road);
    // A waiting point needs nothing on arrival, as GetAvailablePoint has already set the
    // destination. Only a serving point needs the move with a callback below.
    if (!_point || !_point->canDrop) return;

    MoveTo(_point->GetTransform().Position(), 0, [this, road = engine::Ref<LaundryCustomerRoad>(road)] {
        SetAgentStopped(true);
        Snap(_point->GetTransform());
        StartRoutine(StartRequest(road));
    });
}

void CustomerBrainLaundry::GetAvailablePoint(LaundryCustomerRoad& road) {
    // Without a free point, the customer waits where it stands for the queue to move.
    _point = road.GetAvailablePoint();
    if (!_point) return;
    _point->hasCustomer = true;
    SetAgentStopped(false);
    agent->SetDestination(_point->GetTransform().Position());
}

engine::Routine CustomerBrainLaundry::StartRequest(engine::Ref<LaundryCustomerRoad> road) {
    // The customer's own departure raises this event too; still subscribed, it would claim a point
    // again instead of leaving.
    road->onCustomerDequeue.RemoveAll(this);
    requestUIController->SetActiveAllRequests(true);
    // Keeps the original amount, because _droppedCount falls with each piece taken.
    const int requested = _droppedCount;
    while (_droppedCount > 0) {
        // An empty counter does not end the request: the customer waits and looks again until it
        // has everything.
        if (road->inputStorage->HasItem()) TakeOnePiece(*road, requested);
        co_await waitForSeconds;
    }
    OnRequestComplete(*road);
}

void CustomerBrainLaundry::TakeOnePiece(LaundryCustomerRoad& road, int requested) {
    ResourceItem& item = *road.inputStorage->TakeLastItem();
    stacker->ForceAddItem(item);
    --_droppedCount;
    onRequestComplete.Raise(type);
    // The request shows the pieces received: with 5 requested and 2 still wanted, it gets 3.
    requestUIController->UpdateRequestAmount(*road.inputStorage->currencies.at(0), requested - _droppedCount);
    road.currencySpawner->SpawnCurrency(item.GetTransform().Position(), item.Value(), 1);
}

void CustomerBrainLaundry::OnRequestComplete(LaundryCustomerRoad& road) {
    MoveToEnd(road);
    requestUIController->SendToObjectPool();
    road.AddQueueCustomerCount(-1);
}

void CustomerBrainLaundry::MoveToEnd(LaundryCustomerRoad& road) {
    // With no point set, TryLerpRotation leaves the departing customer's rotation alone. The road
    // frees the point itself when the queue moves up.
    _point = nullptr;
    SetAgentStopped(false);
    MoveTo(road.spawnPoint->Position(), 0, [this] { engine::Destroy(GetObject()); });
}

}  // namespace game
