/*
 * Leads a customer either along a road, whose stops arrive through OnPointReached, or from slot to
 * slot through LoadPath. Each slot is claimed before the walk and released by RemovePath, and
 * arrival runs ExecuteSnapAction.
 */
#include "idle/customers/customer_brain.h"

#include "engine/engine.h"
#include "idle/characters/character_animator.h"
#include "idle/customers/road_controller.h"
#include "idle/stacks/stack_listeners.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "quests/canteen/customer_request_manager.h"
#include "quests/customers/customer_slot.h"

namespace game {
namespace {

constexpr float kSpeedLerpRate = 6;

}  // namespace

void CustomerBrain::OnEnable() {
    if (stacker) stacker->onItemAdd.Add(this, &CustomerBrain::OnItemAdd);
}

void CustomerBrain::OnDisable() {
    if (stacker) stacker->onItemAdd.Remove(this, &CustomerBrain::OnItemAdd);
}

void CustomerBrain::Init(engine::Ref<CustomerRoad> road, QuestType questType) {
    type = questType;
    if (roadController) roadController->onControlPointReached.Add(this, &CustomerBrain::OnPointReached);
    customerRoad = road;
}

// Unlike Init, this also reads the stats and fits the stacks.
void CustomerBrain::InitWithPath(const CustomerPathAction& action) {
    pathAction = action;
    InitProperties();
}

void CustomerBrain::GetRequest(const CustomerCheckout& checkout) { requestList = {checkout.CustomerRequest()}; }

void CustomerBrain::InvokeCurrentRequest(const CustomerRequest& request) {
    CustomerRequestManager::Instance()->AddOrUpdateValue({this, request.currency, request.amount});
}

void CustomerBrain::LoadPath(CustomerSlot& slot) {
    // With executePathReachOnce set, the first arrival is final and later slots are refused.
    // Otherwise the customer moves on each time it is offered a different slot.
    const bool isSeated = _pathClaimedOnce && pathAction.executePathReachOnce && _actionExecutedOnce;
    if (customerSlot == &slot || isSeated) return;

    RemovePath();
    customerSlot = slot;
    _pathClaimedOnce = true;
    slot.SetIsDisabled(true);

    engine::tween::KillOf(GetTransform());
    // The slot is captured, since customerSlot may be cleared by RemovePath while the walk goes
    // on.
    MoveTo(slot.GetTransform().Position(), 0, [this, claimed = customerSlot] { OnSlotReached(*claimed); });
}

void CustomerBrain::OnSlotReached(CustomerSlot& slot) {
    Snap(slot.GetTransform());
    // Set before the action and the slot's event, so a LoadPath called from either already finds
    // the customer seated.
    _actionExecutedOnce = true;
    ExecuteSnapAction();
    slot.InvokePointReached();
}

void CustomerBrain::RemovePath() {
    if (!customerSlot) return;
    customerSlot->SetIsDisabled(false);
    customerSlot->InvokePointReleased();
    customerSlot = nullptr;
}

// At 0.05 s a frame, 30% of the gap closes: towards 3, the speed goes 0, 0.9, 1.53.
float CustomerBrain::LerpTargetSpeed(float target) {
    return targetSpeed = engine::Lerp(targetSpeed, target, engine::Time::Delta() * kSpeedLerpRate);
}

void CustomerBrain::ExecuteBehaviour(BehaviourAnimationType behaviour) {
    const BehaviourAnimationData& data = characterAnimator->behaviourAnimationsAsset->GetAnimationData(behaviour);
    // Calling back() on an empty chain would be undefined.
    if (data.animationChain.empty()) return;
    characterAnimator->SetBehavioursAnimation(*data.animationChain.back(), data.animationLayerId, AccessoryType::None);
}

void CustomerBrain::GetStackActionRefs() { stackActionHelper->characterAnimator = characterAnimator; }

}  // namespace game
