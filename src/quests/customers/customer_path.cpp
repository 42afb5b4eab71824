#include "quests/customers/customer_path.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "foundation/timers/timer_element.h"
#include "idle/customers/customer_brain.h"
#include "quests/customers/customer_slot.h"

namespace game {

void CustomerPath::OnCreate() { _slotCount = static_cast<int>(slots.size()); }

void CustomerPath::OnStart() {
    if (!autoSpawn) return;
    timerElement->onTimerFinished.Add(this, &CustomerPath::OnTimerFinished);
    timerElement->StartTimer(spawnDuration);

    // One slot stays free, so that the timed spawns always have somewhere to send a newcomer.
    const int starters = std::min(_slotCount - 1, startCustomerAmount);
    for (int i = 0; i < starters; ++i) {
        const engine::Ref<CustomerBrain> customer = TrySpawn(true);
        if (!customer) break;
        const engine::Transform& slot = slots[i]->GetTransform();
        customer->GetTransform().SetPositionAndRotation(slot.Position(), slot.Rotation());
        customer->WrapClosestPoint();
    }
    ArrangeQueue();
}

void CustomerPath::OnDestroy() {
    if (timerElement) timerElement->onTimerFinished.Remove(this, &CustomerPath::OnTimerFinished);
}

void CustomerPath::OnTimerFinished() {
    timerElement->StartTimer(spawnDuration);
    TrySpawn(false);
}

engine::Ref<CustomerBrain> CustomerPath::TrySpawn(bool isStarter) {
    if (IsFull()) return nullptr;
    return CreateBrain({}, isStarter);
}

engine::Ref<CustomerBrain> CustomerPath::CreateBrain(OnCreated onCreated, bool isStarter) {
    return CreateBrain(*brainTemplate, *spawnPoint, std::move(onCreated), isStarter);
}

engine::Ref<CustomerBrain> CustomerPath::CreateBrain(engine::Template& customerTemplate, const engine::Transform& point,
                                                     OnCreated onCreated, bool isStarter) {
    engine::SceneObject& object = customerTemplate.Instantiate(&GetTransform());
    const engine::Ref<CustomerBrain> customer = object.GetComponent<CustomerBrain>();
    if (!customer) {
        engine::Destroy(object);
        throw std::invalid_argument("A customer path's template needs a CustomerBrain on its root");
    }
    if (onCreated) onCreated(*customer);

    _customerQueue.push_back(customer);
    ++_customerCount;
    customer->isStarter = isStarter;

    customer->GetTransform().SetPositionAndRotation(point.Position(), point.Rotation());
    customer->WrapClosestPoint();

    customer->Init(nullptr, QuestType::None);
    customer->InitWithPath(customerPathAction);
    customer->onDequeue.Add(this, &CustomerPath::OnCustomerDequeue);
    ArrangeQueue();
    return customer;
}

bool CustomerPath::DequeueCustomer(engine::Ref<CustomerBrain>& brain) {
    // A customer destroyed while waiting is no one to hand a task to.
    std::erase_if(_customerQueue, [](const engine::Ref<CustomerBrain>& customer) { return !customer; });
    _customerCount = static_cast<int>(_customerQueue.size());
    if (_customerQueue.empty()) return false;

    brain = _customerQueue.front();
    brain->onDequeue.Remove(this, &CustomerPath::OnCustomerDequeue);
    Remove(*brain);
    return true;
}

void CustomerPath::OnCustomerDequeue(CustomerBrain& brain) {
    brain.onDequeue.Remove(this, &CustomerPath::OnCustomerDequeue);
    Remove(brain);
}

void CustomerPath::Remove(CustomerBrain& brain) {
    // The customer that leaves is taken out, wherever it stands in the line.
    const auto found = std::ranges::find(_customerQueue, engine::Ref<CustomerBrain>(brain));
    if (found == _customerQueue.end()) return;
    _customerQueue.erase(found);
    _customerCount = static_cast<int>(_customerQueue.size());
    brain.RemovePath();
    ArrangeQueue();
}

void CustomerPath::ArrangeQueue() {
    // A customer with no slot to go to (a VIP queued past the last one, or with every chair taken) stays where it
    // stands; the next removal arranges the line again.
    if (customerPathAction.executePathReachOnce) {
        for (const auto& customer : _customerQueue) {
            if (!customer) continue;
            // Its own chair counts as free to it, so that it only ever moves forward.
            const auto chair = std::ranges::find_if(slots, [&](const engine::Ref<CustomerSlot>& slot) {
                return !slot->IsDisabled() || slot == customer->Slot();
            });
            if (chair != slots.end()) customer->LoadPath(**chair);
        }
        return;
    }
    const size_t placed = std::min(_customerQueue.size(), slots.size());
    for (size_t i = 0; i < placed; ++i) {
        if (_customerQueue[i]) _customerQueue[i]->LoadPath(*slots[i]);
    }
}

}  // namespace game
