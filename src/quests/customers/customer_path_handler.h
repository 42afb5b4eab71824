#pragma once

#include <vector>

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"
#include "quests/customers/customer_path.h"

namespace game {

/// Chooses which of several paths gives up its next customer. This base never gives anybody: a room needs one of
/// the kinds below.
class PathDequeueHandler : public engine::Component {
public:
    virtual bool DequeueCustomer(const std::vector<engine::Ref<CustomerPath>>& paths,
                                 engine::Ref<CustomerPath> priorityPath, engine::Ref<CustomerBrain>& brain);
};

/// The priority path first; otherwise the paths take turns, and an empty one passes its turn to the first that has
/// somebody.
class SortedPathDequeueHandler : public PathDequeueHandler {
public:
    bool DequeueCustomer(const std::vector<engine::Ref<CustomerPath>>& paths, engine::Ref<CustomerPath> priorityPath,
                         engine::Ref<CustomerBrain>& brain) override;
    /// The path whose turn it is.
    int Index() const { return _index; }

private:
    int _index = 0;
};

/// A room's waiting paths, and the one where VIPs wait.
class CustomerPathHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<PathDequeueHandler> pathDequeueHandler;
    /// Author it with `autoSpawn` off.
    engine::Ref<CustomerPath> priorityPath;
    std::vector<engine::Ref<CustomerPath>> paths;

    bool DequeueCustomer(engine::Ref<CustomerBrain>& brain);
    /// On the priority path, never as a starter.
    engine::Ref<CustomerBrain> CreateVipCustomer(engine::Template& customerTemplate, const engine::Transform& point,
                                                 CustomerPath::OnCreated onInitialize);
    engine::Ref<CustomerBrain> CreateVipCustomer(CustomerPath::OnCreated onInitialize);
};

/// The base of the room handlers that hand waiting customers a task.
class CustomerDequeueHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<CustomerPathHandler> pathHandler;

    bool DequeueCustomer(engine::Ref<CustomerBrain>& brain);
};

/// Shows an effect while a customer stands on one slot, such as the front of a queue.
class CustomerEndPointListener : public engine::Component {
public:
    // Authored.
    engine::Ref<CustomerSlot> targetSlot;
    EffectsContainer activityEffect;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointReached() { activityEffect.SetActivity(true); }
    void OnPointReleased() { activityEffect.SetActivity(false); }
};

}  // namespace game
