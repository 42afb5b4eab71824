/*
 * Matches waiting patients with free beds and makes room for VIPs. Two signals lead to the same
 * pass over the beds: a bed's OnUpdated event, heard while this component is enabled, and a timer
 * that is restarted whenever it runs out. VIPs come in through the path handler, apart from that
 * pass, and UnassignCustomer clears a bed for them.
 */
#include "quests/infirmary/infirmary_customer_dequeue_handler.h"

#include "engine/engine.h"
#include "foundation/timers/timer_element.h"
#include "idle/customers/customer_brain.h"
#include "quests/infirmary/infirmary_bed.h"

namespace game {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kInterval = 1;

}  // namespace

void InfirmaryCustomerDequeueHandler::OnEnable() {
    InfirmaryBed::OnUpdated.Add(this, &InfirmaryCustomerDequeueHandler::UpdateTasks);
}

void InfirmaryCustomerDequeueHandler::OnDisable() {
    InfirmaryBed::OnUpdated.Remove(this, &InfirmaryCustomerDequeueHandler::UpdateTasks);
}

void InfirmaryCustomerDequeueHandler::OnStart() { StartRoutine(WakeRoutine()); }

void InfirmaryCustomerDequeueHandler::OnDestroy() {
    // The flag tells whether WakeRoutine got as far as adding the listener.
    if (timer && _timerListened) timer->onTimerFinished.Remove(this, &InfirmaryCustomerDequeueHandler::OnTimerFinished);
}

engine::Routine InfirmaryCustomerDequeueHandler::WakeRoutine() {
    timer->onTimerFinished.Add(this, &InfirmaryCustomerDequeueHandler::OnTimerFinished);
    _timerListened = true;
    co_await engine::Seconds(kStartDelay);
    timer->StartTimer(kInterval);
    UpdateTasks();
}

void InfirmaryCustomerDequeueHandler::OnTimerFinished() {
    timer->StartTimer(kInterval);
    UpdateTasks();
}

void InfirmaryCustomerDequeueHandler::UpdateTasks() {
    for (const auto& bed : beds) {
        if (!bed || !bed->IsAvailable()) continue;
        engine::Ref<CustomerBrain> patient;
        // The bed is tested first, so no patient leaves the queue without a bed to go to. With
        // nobody waiting, the later beds cannot be served either.
        if (!DequeueCustomer(patient)) return;
        patient->GetTask(*bed);
    }
}

engine::Ref<CustomerBrain> InfirmaryCustomerDequeueHandler::CreateCustomer(CustomerPath::OnCreated onInitialize) {
    return pathHandler->CreateVipCustomer(std::move(onInitialize));
}

engine::Ref<CustomerBrain> InfirmaryCustomerDequeueHandler::CreateCustomer(engine::Template& customerTemplate,
                                                                           const engine::Transform& point,
                                                                           CustomerPath::OnCreated onInitialize) {
    return pathHandler->CreateVipCustomer(customerTemplate, point, std::move(onInitialize));
}

void InfirmaryCustomerDequeueHandler::UnassignCustomer() {
    for (const auto& bed : beds) {
        // An empty bed qualifies too: nobody is sent away from it, and the search still ends
        // there.
        if (!bed || !bed->IsAvailableForVip()) continue;
        bed->UnassignCustomer();
        return;
    }
}

}  // namespace game
