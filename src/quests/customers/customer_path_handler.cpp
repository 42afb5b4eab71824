/*
 * Passes a request for the next waiting customer from a room's handler down to one of its paths.
 * CustomerDequeueHandler asks CustomerPathHandler, which lets its PathDequeueHandler choose among
 * the paths; VIPs are created straight on the priority path. CustomerEndPointListener stands apart
 * and ties an effect to the events of one slot.
 */
#include "quests/customers/customer_path_handler.h"

#include "engine/engine.h"
#include "idle/customers/customer_brain.h"
#include "quests/customers/customer_slot.h"

namespace game {

bool PathDequeueHandler::DequeueCustomer(const std::vector<engine::Ref<CustomerPath>>&, engine::Ref<CustomerPath>,
                                         engine::Ref<CustomerBrain>&) {
    return false;
}

bool SortedPathDequeueHandler::DequeueCustomer(const std::vector<engine::Ref<CustomerPath>>& paths,
                                               engine::Ref<CustomerPath> priorityPath,
                                               engine::Ref<CustomerBrain>& brain) {
    // Serving from the priority path leaves _index alone, so VIPs cost no ordinary path its turn.
    if (priorityPath && priorityPath->DequeueCustomer(brain)) return true;
    // Also guards the modulo below against a division by zero.
    if (paths.empty()) return false;

    bool found = paths[_index % paths.size()]->DequeueCustomer(brain);
    // The fallback scans from path 0, not from the turn. With three paths, _index 1 and path 1
    // empty, path 0 is asked next; if it serves, _index becomes 2.
    for (size_t i = 0; !found && i < paths.size(); ++i) found = paths[i]->DequeueCustomer(brain);
    if (!found) return false;
    // The turn moves on by one, whichever path served.
    _index = (_index + 1) % static_cast<int>(paths.size());
    return true;
}

bool CustomerPathHandler::DequeueCustomer(engine::Ref<CustomerBrain>& brain) {
    return pathDequeueHandler->DequeueCustomer(paths, priorityPath, brain);
}

engine::Ref<CustomerBrain> CustomerPathHandler::CreateVipCustomer(engine::Template& customerTemplate,
                                                                  const engine::Transform& point,
                                                                  CustomerPath::OnCreated onInitialize) {
    return priorityPath->CreateBrain(customerTemplate, point, std::move(onInitialize), false);
}

engine::Ref<CustomerBrain> CustomerPathHandler::CreateVipCustomer(CustomerPath::OnCreated onInitialize) {
    return priorityPath->CreateBrain(std::move(onInitialize), false);
}

bool CustomerDequeueHandler::DequeueCustomer(engine::Ref<CustomerBrain>& brain) {
    return pathHandler->DequeueCustomer(brain);
}

void CustomerEndPointListener::OnEnable() {
    targetSlot->onPointReached.Add(this, &CustomerEndPointListener::OnPointReached);
    targetSlot->onPointReleased.Add(this, &CustomerEndPointListener::OnPointReleased);
}

void CustomerEndPointListener::OnDisable() {
    // The slot may be destroyed before this listener.
    if (!targetSlot) return;
    targetSlot->onPointReached.Remove(this, &CustomerEndPointListener::OnPointReached);
    targetSlot->onPointReleased.Remove(this, &CustomerEndPointListener::OnPointReleased);
}

}  // namespace game
