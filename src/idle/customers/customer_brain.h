#pragma once

#include "idle/characters/character_brain_base.h"
#include "idle/requests/customer_request.h"
#include "quests/core/quest_type.h"
#include "quests/customers/customer_path_action.h"

namespace game {

class CustomerRoad;
class CustomerSlot;
class GymWorkItem;
class InfirmaryBed;
class RequestUIController;
class RoadController;
class StackActionHelper;

/// The base of the work rooms' customers, who come by road or along a path of waiting slots. Each room's kind fills in
/// the hooks that it needs.
class CustomerBrain : public CharacterBrainBase {
public:
    /// A customer was served in full. The quests count these.
    inline static engine::Event<QuestType> onRequestComplete;

    /// The customer leaves its queue.
    engine::Event<CustomerBrain&> onDequeue;
    engine::Event<> onTaskComplete;

    // Authored.
    engine::Ref<RoadController> roadController;
    engine::Ref<RequestUIController> requestUIController;
    engine::Ref<StackActionHelper> stackActionHelper;
    float MovementLerpMultiplier = 0;

    // Set by the room.
    CustomerRequestList requestList;
    engine::Ref<CustomerRoad> customerRoad;
    QuestType type = QuestType::None;
    CustomerPathAction pathAction;
    bool canTake = false;
    bool isVip = false;
    bool isStarter = false;
    int moneyMultiplier = 1;

    /// The customers of a path have no road.
    virtual void Init(engine::Ref<CustomerRoad> road, QuestType questType);
    virtual void InitWithPath(const CustomerPathAction& action);

    /// At a road's stopping point.
    virtual void OnPointReached() {}
    virtual void OnItemAdd() {}
    virtual void OnRequestComplete() { onRequestComplete.Raise(type); }
    /// On reaching a slot.
    virtual void ExecuteSnapAction() {}
    virtual void GetTask(InfirmaryBed& /*bed*/) {}
    virtual void GetTask(GymWorkItem& /*workItem*/) {}

    bool IsRequestComplete() const { return requestList.pairs.empty(); }
    void GetRequest(const CustomerCheckout& checkout);
    /// Tells the canteen what this customer is waiting for.
    void InvokeCurrentRequest(const CustomerRequest& request);

    /// Gives up the present slot, claims this one and walks there. Somebody who has a chair stays on it.
    void LoadPath(CustomerSlot& slot);
    void RemovePath();
    /// The slot that it holds, if any.
    engine::Ref<CustomerSlot> Slot() const { return customerSlot; }
    void Dequeue() { onDequeue.Raise(*this); }

    /// One frame's step of the smoothed speed, which it answers.
    float LerpTargetSpeed(float target);
    /// Plays the last clip of the behaviour.
    void ExecuteBehaviour(BehaviourAnimationType behaviour);
    /// Hands the stack's helper the animator of the present look.
    void GetStackActionRefs();

protected:
    /// The pause between two tries to take something.
    static constexpr engine::Wait waitForSeconds{engine::Wait::Kind::Seconds, 0.3};

    // These replace the base's: a customer does not follow upgrades.
    void OnEnable() override;
    void OnDisable() override;

    float targetSpeed = 0;
    engine::Ref<CustomerSlot> customerSlot;

private:
    void OnSlotReached(CustomerSlot& slot);

    bool _pathClaimedOnce = false;
    bool _actionExecutedOnce = false;
};

/// A place number in a queue, which its owner keeps.
class QueueElement : public engine::Component {
public:
    int QueueIndex = 0;
};

}  // namespace game
