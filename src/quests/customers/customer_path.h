#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/world/component.h"
#include "quests/customers/customer_path_action.h"

namespace engine {
class Template;
}

namespace game {

class CustomerBrain;
class CustomerSlot;
class TimerElement;

/// A line of waiting places (a queue or a row of chairs) that customers of a room stand on until a dequeue handler
/// gives them a task. It spawns its own customers on a timer while it has a free slot.
class CustomerPath : public engine::Component {
public:
    /// Runs on the new customer before anything else is set up.
    using OnCreated = std::function<void(CustomerBrain&)>;

    // Authored.
    float spawnDuration = 1;
    /// Placed at once when the path starts; one slot is always left free.
    int startCustomerAmount = 3;
    /// Off for a path that only holds customers made by others (the VIPs').
    bool autoSpawn = true;
    CustomerPathAction customerPathAction;
    /// The template of a CustomerBrain.
    engine::Ref<engine::Template> brainTemplate;
    engine::Ref<engine::Transform> spawnPoint;
    /// Author it disabled.
    engine::Ref<TimerElement> timerElement;
    /// Front first.
    std::vector<engine::Ref<CustomerSlot>> slots;

    /// Makes a customer at the point and queues it, whether or not a slot is free. One past the last slot (or with no
    /// free chair) stays where it stands until a removal makes room.
    engine::Ref<CustomerBrain> CreateBrain(engine::Template& customerTemplate, const engine::Transform& point,
                                           OnCreated onCreated, bool isStarter);
    /// With the path's own template and spawn point.
    engine::Ref<CustomerBrain> CreateBrain(OnCreated onCreated, bool isStarter);
    /// Takes the customer at the head, frees its slot and moves the others up. False when nobody waits.
    bool DequeueCustomer(engine::Ref<CustomerBrain>& brain);

    int CustomerCount() const { return _customerCount; }
    int SlotCount() const { return _slotCount; }
    /// The timed spawns stop at this.
    bool IsFull() const { return _customerCount >= _slotCount; }
    /// Head first.
    const std::deque<engine::Ref<CustomerBrain>>& Customers() const { return _customerQueue; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnTimerFinished();
    /// Refused while the path is full.
    engine::Ref<CustomerBrain> TrySpawn(bool isStarter);
    void ArrangeQueue();
    void OnCustomerDequeue(CustomerBrain& brain);
    void Remove(CustomerBrain& brain);

    std::deque<engine::Ref<CustomerBrain>> _customerQueue;
    int _slotCount = 0;
    int _customerCount = 0;
};

}  // namespace game
