/*
 * Takes a diner from the serving line to the exit. A stop on the road calls OnPointReached(),
 * which starts a routine that retries TryAddItem(); the plate's OnItemAdd event ends it and lets
 * the road move on. When the order is complete the diner leaves the road for its own agent, takes
 * a seat at once or waits for one to be announced, and pays as it leaves the seat. _requestRoutine
 * tells whether a take is in progress, and _requestCompleted keeps the road from being resumed
 * afterwards.
 */
#include "quests/canteen/customer_brain_food.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/spline/spline_follower.h"
#include "foundation/pooling/object_pools.h"
#include "idle/characters/character_animator.h"
#include "idle/customers/customer_road.h"
#include "idle/customers/road_controller.h"
#include "idle/customers/road_manager.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"
#include "idle/requests/request_ui.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_request_manager.h"
#include "quests/canteen/customer_seat.h"
#include "quests/canteen/food_plate.h"

namespace game {
namespace {

/// The stop after which the end of the line counts as one more.
constexpr int kLastCounterStop = 4;
constexpr float kTakeJumpPower = 1;
constexpr float kTakeJumpDuration = 0.2f;

}  // namespace

void CustomerBrainFood::InitProperties() {
    CustomerBrain::InitProperties();
    GetAppearance();
    if (stackActionHelper) GetStackActionRefs();
}

void CustomerBrainFood::Init(engine::Ref<CustomerRoad> road, QuestType questType) {
    CustomerBrain::Init(road, questType);
    if (!road) return;
    if (const auto checkout = road->CustomerCheckout()) GetRequest(*checkout);
    // Copied once, so later moves of the end point are not followed. Without a road or an end
    // point it keeps its former value, at first the origin.
    if (road->endPoint) _endPoint = road->endPoint->Position();
}

void CustomerBrainFood::OnEnable() {
    if (foodPlate) foodPlate->OnItemAdd.Add(this, &CustomerBrainFood::OnItemAdd);
}

void CustomerBrainFood::OnDisable() {
    if (foodPlate) foodPlate->OnItemAdd.Remove(this, &CustomerBrainFood::OnItemAdd);
}

// The seat subscription outlasts OnDisable(), so it is dropped here.
void CustomerBrainFood::OnDestroy() { ListenForSeats(false); }

void CustomerBrainFood::OnPointReached() {
    ++reachedCount;
    _takeStopped = false;
    _requestRoutine = StartRoutine(StartSendingTakeRequest());
    // The routine may get its portion before StartRoutine() returns. Its handle is then stored too
    // late for OnItemAdd() to clear, and IsTaking() would stay true.
    if (_takeStopped) _requestRoutine = {};
    canTake = true;
    // Tested for equality: the end of the line raises the count to 5, so that stop does not start
    // the watch again.
    if (reachedCount == kLastCounterStop) StartRoutine(TryRequestEndPoint());
}

engine::Routine CustomerBrainFood::StartSendingTakeRequest() {
    while (!IsRequestComplete()) {
        TryAddItem();
        // A portion reached the plate: the diner walks on, and this stop is done.
        if (_takeStopped) co_return;
        co_await waitForSeconds;
    }
}

engine::Routine CustomerBrainFood::TryRequestEndPoint() {
    for (;;) {
        if (_requestCompleted) co_return;
        const bool isThere = engine::Distance(GetTransform().Position(), _endPoint) <= distance;
        // While a take is still running another stop must not begin, as its routine would replace
        // the handle of the first.
        if (isThere && !IsTaking()) break;
        co_await engine::EndOfFrame();
    }
    OnPointReached();
}

void CustomerBrainFood::TryAddItem() {
    if (!canTake || IsRequestComplete()) return;

    // Only the first food still wanted is looked at: the counters come in the order of the list.
    CustomerRequest& wanted = requestList.pairs.front();
    if (!wanted.storage || wanted.storage->IsEmpty()) return;
    const engine::Ref<ResourceItem> item = wanted.storage->TakeLastItem(nullptr, kTakeJumpPower, kTakeJumpDuration);
    if (!item) return;

    // The taken item only shrinks away and is released when the tween ends, so its currency and
    // value can still be read below.
    engine::tween::Scale(item->GetTransform(), engine::kZero, kTakeShrinkDuration)
        .Ease(engine::Ease::InBack)
        .OnComplete(item.Get(), [item] { ObjectPools::DestroyObject(item->GetObject(), 0, true); });
    foodPlate->OpenItemByCurrency(*item->currency);
    // A food's worth is a remote value; a bill of several must not pass the largest whole number into a debt.
    _value = engine::TruncateToInt(static_cast<double>(_value) + item->Value());

    // An order of none would otherwise be taken from for ever.
    if (--wanted.amount <= 0) {
        // An order of 2 stays in front after the first portion and goes after the second. The
        // reference wanted is dead after the erase, so the next food is read afresh from the
        // front.
        requestList.pairs.erase(requestList.pairs.begin());
        if (!IsRequestComplete()) {
            const CustomerRequest& next = requestList.pairs.front();
            if (requestUI) {
                requestUI->SetActivity(true);
                requestUI->SetIcon(next.currency->icon);
            }
            InvokeCurrentRequest(next);
        } else if (requestUI) {
            requestUI->SetActivity(false);
        }
        // Taking stays shut until the next OnPointReached().
        canTake = false;
    }
    if (IsRequestComplete()) OnRequestComplete();
}

void CustomerBrainFood::OnItemAdd() {
    _takeStopped = true;
    // The handle is cleared before the routine is stopped, so IsTaking() is already false when
    // TryRequestEndPoint() looks again.
    if (_requestRoutine) StopRoutine(std::exchange(_requestRoutine, {}));
    if (!_requestCompleted && roadController) roadController->ResumeCustomerMovement();
}

void CustomerBrainFood::OnRequestComplete() {
    CustomerBrain::OnRequestComplete();
    if (stacker) stacker->ForceAddItem(*foodPlate);
    // Set before the seat search: it ends TryRequestEndPoint() and keeps a late OnItemAdd() from
    // moving the road again.
    _requestCompleted = true;
    TryToGetAvailableSeat();
    CustomerRequestManager::Instance()->RemoveData(this);
}

void CustomerBrainFood::TryToGetAvailableSeat() {
    if (const auto seat = CustomerDeskController::Instance()->GetClosestSeat(GetTransform())) {
        StartSeatMovementTask(*seat);
        return;
    }
    if (noSeatUI) {
        noSeatUI->SetLocalScale(engine::kZero);
        engine::tween::Scale(*noSeatUI, engine::kOne, kUiScaleDuration).Ease(engine::Ease::OutBack);
    }
    ListenForSeats(true);
}

void CustomerBrainFood::ListenForSeats(bool state) {
    // A repeated call changes nothing, so the handler is not added twice and OnDestroy() may call
    // this whether or not the diner waits.
    if (std::exchange(_isWaitingForSeat, state) == state) return;
    if (state) {
        CustomerSeat::onSeatAvailable.Add(this, &CustomerBrainFood::OnSeatAvailable);
    } else {
        CustomerSeat::onSeatAvailable.Remove(this, &CustomerBrainFood::OnSeatAvailable);
    }
}

void CustomerBrainFood::OnSeatAvailable(CustomerSeat& seat) {
    // Every waiting diner hears the same announcement; the first one takes the seat and the others wait on.
    if (!seat.IsAvailable()) return;
    ListenForSeats(false);
    StartSeatMovementTask(seat);
    if (noSeatUI) engine::tween::Scale(*noSeatUI, engine::kZero, kUiScaleDuration).Ease(engine::Ease::InBack);
}

void CustomerBrainFood::StartSeatMovementTask(CustomerSeat& seat) {
    // Taken before anybody else hears of it.
    seat.SetOccupied(true);
    CustomerSeatMovementStarted.Raise();
    if (roadController && roadController->Enabled()) roadController->SetDisabled();

    agent->SetEnabled(false);
    // From here on SetMagnitude() no longer uses the road's speed.
    _customerMovementType = CustomerMovementType::Navmesh;
    agent->SetEnabled(true);

    // The seat may be gone by the time the diner arrives; the Ref lets OnSeatReached() notice.
    const engine::Ref<CustomerSeat> chosen = seat;
    MoveTo(seat.SitPoint()->Position(), 0, [this, chosen] { OnSeatReached(chosen); });
}

void CustomerBrainFood::OnSeatReached(engine::Ref<CustomerSeat> seat) {
    if (!seat) return LeaveCanteen(nullptr);

    SetAgentState(false);
    Snap(*seat->SitPoint());
    if (stacker) seat->AddItemsToStorages(stacker->TakeAllItems());
    if (characterAnimator) {
        // Seated below the waist, eating above it.
        if (characterAnimator->behaviourAnimationsAsset) ExecuteBehaviour(BehaviourAnimationType::SittingNoHand);
        characterAnimator->SetEatingAnimation();
    }
    LeaveCanteen(seat);
}

// The meal is the delay before the walk out: payment and trash are handed over when that walk
// starts, not on sitting down. Without a seat the delay is 0 and nothing is paid.
void CustomerBrainFood::LeaveCanteen(engine::Ref<CustomerSeat> seat) {
    const float eatDuration = seat ? RoadManager::Instance()->eatDuration : 0;
    const auto onMovementStarted = [this, seat] {
        if (!seat) return;
        foodPlate->GetRelatedPlate();
        seat->OnMovementStarted(*trash, _value);
        if (characterAnimator) characterAnimator->ResetAnimationLayers(false);
    };
    MoveTo(
        CustomerDeskController::Instance()->EndPointPosition(), eatDuration, [this] { engine::Destroy(GetObject()); },
        onMovementStarted);
}

void CustomerBrainFood::SetMagnitude() {
    if (!characterAnimator) return;
    if (_customerMovementType == CustomerMovementType::Navmesh) return SetMagnitudeNavmesh();
    // Also keeps the division below from a speed of zero. A follower at 1.5 on a road of 3 aims at
    // 0.5.
    if (!roadController || roadController->speed <= 0) return;
    characterAnimator->SetMagnitude(LerpTargetSpeed(roadController->splineController->speed / roadController->speed));
}

}  // namespace game
