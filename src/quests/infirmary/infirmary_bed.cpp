#include "quests/infirmary/infirmary_bed.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/remote/remote_limits.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/timers/timer_element.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/infirmary/infirmary_customer_task_manager.h"

namespace game {
namespace {

constexpr float kAvailableDelay = 1;

const InfirmaryLevelData& Tuning() { return RemoteManager::Config().infirmaryLevelData; }

}  // namespace

engine::Vector3 InfirmaryBed::ExitPoint() const { return exitTransform->Position(); }

bool InfirmaryBed::IsAvailable() const {
    return !_hasCustomer && GetObject().ActiveInHierarchy() && dirtyArea->State() == TableDirtState::Cleaned;
}

bool InfirmaryBed::IsAvailableForVip() const { return GetObject().ActiveInHierarchy() && !_willHeal; }

bool InfirmaryBed::IsRequestActive() const {
    return std::ranges::any_of(inputStorages, [](const auto& storage) { return storage->Capacity() > 0; });
}

bool InfirmaryBed::HasSickCustomer() const {
    // The storages keep their capacity once they are full, so the open request is what tells that something is still
    // asked for: a patient who has everything waits for the doctor under the call mark, and is sick no more.
    return _hasCustomer && !IsCustomerRecovered && !effectsContainer.LastActivity() && _hasRequest && IsRequestActive();
}

void InfirmaryBed::OnEnable() {
    for (const auto& storage : inputStorages) storage->onItemAdded.Add(this, &InfirmaryBed::OnItemAdded);
    instantHealStorage->onItemAdded.Add(this, &InfirmaryBed::InstantHeal);
    dirtyArea->onCleaned.Add(this, &InfirmaryBed::TryInvokeAvailable);
    pukeTimer->onTimerFinished.Add(this, &InfirmaryBed::OnPukeTimerFinished);
    StartRoutine(InvokeAvailableLater());
}

void InfirmaryBed::OnDisable() {
    for (const auto& storage : inputStorages) {
        if (storage) storage->onItemAdded.Remove(this, &InfirmaryBed::OnItemAdded);
    }
    if (instantHealStorage) instantHealStorage->onItemAdded.Remove(this, &InfirmaryBed::InstantHeal);
    if (dirtyArea) dirtyArea->onCleaned.Remove(this, &InfirmaryBed::TryInvokeAvailable);
    if (pukeTimer) pukeTimer->onTimerFinished.Remove(this, &InfirmaryBed::OnPukeTimerFinished);
}

void InfirmaryBed::OnStart() {
    ResetRequests();
    SetWaitingObject(false);
}

engine::Routine InfirmaryBed::InvokeAvailableLater() {
    co_await engine::Seconds(kAvailableDelay);
    TryInvokeAvailable();
}

void InfirmaryBed::TryInvokeAvailable() {
    if (IsAvailable()) OnUpdated.Raise();
}

// Requests.

void InfirmaryBed::AddRequest(int multiplier) {
    moneyMultiplier = multiplier;
    _hasRequest = true;

    const int amount = Tuning().GetRequestAmount();
    for (int i = 0; i < amount && !availableCurrencies.empty(); ++i) {
        const engine::Ref<Currency> asked = KelvoStudio::ListExtensions::RandomElement(availableCurrencies);
        // A kind that no storage takes is dropped from the request.
        const auto storage = std::ranges::find_if(
            inputStorages, [&](const engine::Ref<InputStorage>& each) { return each->HasCurrency(asked); });
        if (storage != inputStorages.end()) (*storage)->SetCapacity((*storage)->Capacity() + 1);
    }
    instantHealStorage->SetCapacity(1);
    TryStartPukeTimer();
}

void InfirmaryBed::OnItemAdded() {
    // Storages count items still in flight, and each landing raises this: only the first landing after the last
    // item was sent may close the request, or the bed would be queued for a doctor (and paid) twice.
    if (!_hasRequest) return;
    const bool isFull = std::ranges::all_of(inputStorages, [](const auto& storage) { return storage->IsFull(); });
    if (!isFull) return;

    _hasRequest = false;
    OnFulled.Raise(*this);
    SetWaitingObject(true);
    instantHealStorage->SetCapacity(0);
    instantHealStorage->Clear();
}

void InfirmaryBed::InstantHeal() {
    // A potion that lands while a doctor is already healing would complete the patient a second time.
    if (effectsContainer.LastActivity()) {
        instantHealStorage->Clear();
        return;
    }
    SetWaitingObject(false);
    ResetRequests();
    // A potion that was already on its way when the last item landed heals a patient who waits for a doctor; no
    // doctor must come to this bed for him any more.
    ForgetDoctorTask();
    onInstantHeal.Raise(*this);
}

void InfirmaryBed::ResetRequests() {
    for (const auto& storage : inputStorages) {
        storage->SetCapacity(0);
        storage->Clear();
    }
    instantHealStorage->SetCapacity(0);
    instantHealStorage->Clear();
    _hasRequest = false;
}

void InfirmaryBed::ForgetDoctorTask() const {
    if (InfirmaryCustomerTaskManager::HasInstance()) InfirmaryCustomerTaskManager::Instance()->RemoveBed(*this);
}

// Patients.

void InfirmaryBed::AssignCustomer(CustomerBrain&, bool isVip) {
    _hasCustomer = true;
    _hasVipCustomer = isVip;
}

void InfirmaryBed::UnAssignCustomer() {
    _hasCustomer = false;
    _hasVipCustomer = false;
    IsCustomerRecovered = false;
    TryInvokeAvailable();
}

void InfirmaryBed::UnassignCustomer(const std::function<void()>& requestAction) {
    // The forced completion that follows brings this back to 0, so that the VIP's stay does not make the bed dirty.
    _completeCount = -1;
    dirtyArea->TryClean();
    if (requestAction) requestAction();
    if (!_hasCustomer || _hasVipCustomer) return;

    // A filled request may still wait for a doctor; the patient who asked for it is going.
    ForgetDoctorTask();
    onForceWalkAway.Raise(*this);
}

void InfirmaryBed::InvokeComplete(bool spawnMoney) {
    SetWaitingObject(false);
    ResetRequests();

    if (++_completeCount >= Tuning().bedDirtyAmount) {
        _completeCount = 0;
        dirtyArea->SetDirty();
    }
    onComplete.Raise(*this);
    OnComplete.Raise(*this);
    StopPukeParticles();

    if (spawnMoney) {
        currencySpawner->SpawnCurrency(spawnPoint->Position(), Payment(), 1);
    }
}

int InfirmaryBed::Payment() const { return ClampedProduct(moneyMultiplier, Tuning().customerMoney); }

// The doctor.

void InfirmaryBed::StartTask(float wait) {
    StopRoutine(_taskRoutine);
    _taskRoutine = StartRoutine(TaskRoutine(wait));
}

engine::Routine InfirmaryBed::TaskRoutine(float wait) {
    SetWaitingObject(false);
    effectsContainer.SetActivity(true);
    co_await engine::Seconds(wait);
    effectsContainer.SetActivity(false);
}

// Vomiting.

void InfirmaryBed::TryStartPukeTimer() {
    if (HasSickCustomer()) pukeTimer->StartTimer(Tuning().GetPukeTimer());
}

void InfirmaryBed::OnPukeTimerFinished() {
    if (HasSickCustomer() && !pukeParticles.empty()) {
        KelvoStudio::ListExtensions::RandomElement(pukeParticles)->Play();
    }
    TryStartPukeTimer();
}

void InfirmaryBed::StopPukeParticles() {
    for (const auto& particles : pukeParticles) {
        if (particles) particles->Stop();
    }
}

void InfirmaryBed::SetWaitingObject(bool state) {
    if (waitingObject) waitingObject->SetActive(state);
}

}  // namespace game
