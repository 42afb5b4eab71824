/*
 * Matches waiting trainees with free machines by running the same pass from three triggers: two
 * early looks after start, a timer that is restarted each time it finishes, and the machines'
 * shared OnUpdated event.
 */
#include "quests/gym/gym_customer_dequeue_handler.h"

#include "engine/engine.h"
#include "foundation/timers/timer_element.h"
#include "idle/customers/customer_brain.h"
#include "quests/gym/gym_work_item.h"

namespace game {
namespace {

constexpr float kStartDelay = 0.05f;
constexpr float kSecondLook = 0.2f;
constexpr float kInterval = 1;

}  // namespace

void GymCustomerDequeueHandler::OnEnable() { GymWorkItem::OnUpdated.Add(this, &GymCustomerDequeueHandler::OnUpdated); }

void GymCustomerDequeueHandler::OnDisable() {
    GymWorkItem::OnUpdated.Remove(this, &GymCustomerDequeueHandler::OnUpdated);
}

void GymCustomerDequeueHandler::OnStart() { StartRoutine(WakeRoutine()); }

void GymCustomerDequeueHandler::OnDestroy() {
    // The timer is listened to only once WakeRoutine has begun, so the flag keeps an earlier
    // destruction from removing a listener that was not added.
    if (timer && _timerListened) timer->onTimerFinished.Remove(this, &GymCustomerDequeueHandler::OnTimerFinished);
}

engine::Routine GymCustomerDequeueHandler::WakeRoutine() {
    timer->onTimerFinished.Add(this, &GymCustomerDequeueHandler::OnTimerFinished);
    _timerListened = true;
    co_await engine::Seconds(kStartDelay);
    StartTimer();
    UpdateTasks();
    co_await engine::Seconds(kSecondLook);
    UpdateTasks();
}

void GymCustomerDequeueHandler::StartTimer() { timer->StartTimer(kInterval); }

void GymCustomerDequeueHandler::OnTimerFinished() {
    StartTimer();
    UpdateTasks();
}

void GymCustomerDequeueHandler::UpdateTasks() {
    for (const auto& machine : gymWorkItem) {
        // Checked afresh for each machine, because GetTask() raises OnUpdated and so runs a nested
        // pass that may already have filled the later ones.
        if (!machine || !machine->IsAvailable()) continue;
        engine::Ref<CustomerBrain> trainee;
        if (!DequeueCustomer(trainee)) return;
        trainee->GetTask(*machine);
    }
}

}  // namespace game
