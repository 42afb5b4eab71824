#pragma once

#include "idle/customers/customer_brain.h"

namespace game {

class CustomerPoint;
class LaundryCustomerRoad;

/// An inmate who leaves dirty clothes on a pile, queues, and takes fresh ones from the counter piece by piece.
class CustomerBrainLaundry : public CustomerBrain {
public:
    using CustomerBrain::Init;
    using CustomerBrain::OnRequestComplete;

    /// Sets off for the request's pile. On a full road the customer leaves again without queueing.
    void Init(StorageRequest& request, bool isRoadFull, LaundryCustomerRoad& road);

private:
    void OnAfterFrame() override;
    void TryLerpRotation();

    void CarryDirtyClothes(engine::Template& item, int amount);
    void DropClothes(Storage& pile);
    void JoinQueue(LaundryCustomerRoad& road);
    void GetPointAndExecuteTask(LaundryCustomerRoad& road);
    void GetAvailablePoint(LaundryCustomerRoad& road);
    void OnCustomerDequeue(LaundryCustomerRoad& road) { GetPointAndExecuteTask(road); }
    engine::Routine StartRequest(engine::Ref<LaundryCustomerRoad> road);
    void TakeOnePiece(LaundryCustomerRoad& road, int requested);
    void OnRequestComplete(LaundryCustomerRoad& road);
    void MoveToEnd(LaundryCustomerRoad& road);

    engine::Ref<CustomerPoint> _point;
    /// The pieces that are still wanted.
    int _droppedCount = 0;
};

}  // namespace game
