#pragma once

#include "idle/customers/customer_brain.h"

namespace game {

class CustomerSeat;
class FoodPlate;
class RequestUI;
class ResourceItem;

enum class CustomerMovementType {
    /// Carried by the road's follower.
    Spline = 0,
    /// Walking on its own agent.
    Navmesh = 1
};

/// A canteen diner. It walks the serving line, takes one portion at each counter onto its plate, then sits down,
/// eats, pays at the seat and leaves its trash behind.
class CustomerBrainFood : public CustomerBrain {
public:
    static constexpr float kUiScaleDuration = 0.3f;
    static constexpr float kTakeShrinkDuration = 0.35f;

    /// Some diner heads for a seat.
    inline static engine::Event<> CustomerSeatMovementStarted;

    // Authored.
    engine::Ref<FoodPlate> foodPlate;
    /// Grown in over the head while no seat is free.
    engine::Ref<engine::Transform> noSeatUI;
    /// The next food wanted.
    engine::Ref<RequestUI> requestUI;
    /// A hidden child, left at the seat.
    engine::Ref<ResourceItem> trash;
    /// How close to the end of the line counts as there.
    float distance = 1;

    /// The stops of the line reached so far.
    int reachedCount = 0;

    using CustomerBrain::Init;
    void InitProperties() override;
    void Init(engine::Ref<CustomerRoad> road, QuestType questType) override;
    void OnPointReached() override;
    void OnItemAdd() override;
    void OnRequestComplete() override;

    /// Tries to take a portion every 0.3 s until the order is complete.
    engine::Routine StartSendingTakeRequest();
    /// From the fourth stop on: the end of the line counts as one more stop once the diner is there and not taking.
    engine::Routine TryRequestEndPoint();
    /// Takes at most one portion of the first food still wanted.
    void TryAddItem();
    /// Heads for the closest free seat, or shows the marker and waits for one.
    void TryToGetAvailableSeat();
    /// A seat was announced. Only a diner that finds it still free takes it; the others keep waiting.
    void OnSeatAvailable(CustomerSeat& seat);
    void StartSeatMovementTask(CustomerSeat& seat);
    void SetMagnitude();

    CustomerMovementType MovementType() const { return _customerMovementType; }
    bool IsRequestCompleted() const { return _requestCompleted; }
    bool IsTaking() const { return static_cast<bool>(_requestRoutine); }
    bool IsWaitingForSeat() const { return _isWaitingForSeat; }
    /// What the diner pays at the seat.
    int PayValue() const { return _value; }
    engine::Vector3 EndPoint() const { return _endPoint; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAfterFrame() override { SetMagnitude(); }
    void ListenForSeats(bool state);
    void OnSeatReached(engine::Ref<CustomerSeat> seat);
    /// After eating at the seat, if it still stands.
    void LeaveCanteen(engine::Ref<CustomerSeat> seat);

    CustomerMovementType _customerMovementType = CustomerMovementType::Spline;
    engine::RoutineHandle _requestRoutine;
    bool _requestCompleted = false;
    bool _isWaitingForSeat = false;
    /// A portion reached the plate since the take at this stop began.
    bool _takeStopped = false;
    int _value = 0;
    engine::Vector3 _endPoint{0.0f};
};

}  // namespace game
