#pragma once

#include <vector>

#include "quests/customers/customer_path_handler.h"

namespace game {

class InfirmaryBed;
class TimerElement;

/// Gives waiting patients free beds, every second and whenever a bed frees up, and brings in the VIPs.
class InfirmaryCustomerDequeueHandler : public CustomerDequeueHandler {
public:
    // Authored.
    std::vector<engine::Ref<InfirmaryBed>> beds;
    /// Author it disabled.
    engine::Ref<TimerElement> timer;

    /// One waiting patient for each available bed, in the beds' order.
    void UpdateTasks();
    /// A VIP on the priority path.
    engine::Ref<CustomerBrain> CreateCustomer(CustomerPath::OnCreated onInitialize);
    engine::Ref<CustomerBrain> CreateCustomer(engine::Template& customerTemplate, const engine::Transform& point,
                                              CustomerPath::OnCreated onInitialize);
    /// Frees the first bed that no doctor holds, for a VIP.
    void UnassignCustomer();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Routine WakeRoutine();
    void OnTimerFinished();

    bool _timerListened = false;
};

}  // namespace game
