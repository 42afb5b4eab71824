/*
 * Keeps the line between beds and doctors: a bed's OnFulled event appends it at the back, and
 * doctors draw from the front with GetBed.
 */
#include "quests/infirmary/infirmary_customer_task_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "quests/infirmary/infirmary_bed.h"

namespace game {

void InfirmaryCustomerTaskManager::OnEnable() {
    InfirmaryBed::OnFulled.Add(this, &InfirmaryCustomerTaskManager::OnFulled);
}

void InfirmaryCustomerTaskManager::OnDisable() {
    InfirmaryBed::OnFulled.Remove(this, &InfirmaryCustomerTaskManager::OnFulled);
}

void InfirmaryCustomerTaskManager::EnqueueBed(InfirmaryBed& bed) {
    _beds.emplace_back(bed);
    // Raised after the append, because a doctor without a behaviour answers it by calling GetBed
    // at once.
    OnBedStateChanged.Raise();
}

bool InfirmaryCustomerTaskManager::GetBed(engine::Ref<InfirmaryBed>& bed) {
    while (!_beds.empty()) {
        bed = _beds.front();
        _beds.pop_front();
        // Empty references are dropped on the way to the next bed.
        if (bed) return true;
    }
    return false;
}

void InfirmaryCustomerTaskManager::RemoveBed(const InfirmaryBed& bed) {
    // EnqueueBed lets duplicates in, so every match has to go.
    std::erase_if(_beds, [&](const engine::Ref<InfirmaryBed>& each) { return each.Get() == &bed; });
}

bool InfirmaryCustomerTaskManager::Contains(const InfirmaryBed& bed) const {
    return std::ranges::any_of(_beds, [&](const engine::Ref<InfirmaryBed>& each) { return each.Get() == &bed; });
}

}  // namespace game
