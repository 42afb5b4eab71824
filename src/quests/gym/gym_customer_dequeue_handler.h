#pragma once

#include <vector>

#include "quests/customers/customer_path_handler.h"

namespace game {

class GymWorkItem;
class TimerElement;

/// Gives waiting trainees free machines, every second and whenever a machine is taken or freed.
class GymCustomerDequeueHandler : public CustomerDequeueHandler {
public:
    // Authored.
    /// In the order in which they are filled.
    std::vector<engine::Ref<GymWorkItem>> gymWorkItem;
    /// Author it disabled.
    engine::Ref<TimerElement> timer;

    /// One waiting trainee for each free machine, in the machines' order.
    void UpdateTasks();
    void StartTimer();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Routine WakeRoutine();
    void OnTimerFinished();
    void OnUpdated() { UpdateTasks(); }

    bool _timerListened = false;
};

}  // namespace game
