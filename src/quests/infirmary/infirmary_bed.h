#pragma once

#include <functional>
#include <vector>

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CurrencySpawner;
class Currency;
class CustomerBrain;
class DirtyTableArea;
class InputStorage;
class PrisonInteractableObject;
class TimerElement;

/// A bed of the infirmary. A patient lies on it and asks for items; once they have all been brought a doctor heals
/// the patient, and the bed pays, counts the patient for the quest and, every few patients, gets dirty. A potion
/// dropped in heals at once.
class InfirmaryBed : public engine::Component {
public:
    /// A patient was completed here; the quest counts it.
    inline static engine::Event<InfirmaryBed&> OnComplete;
    /// Everything asked for has arrived; the doctors' queue takes the bed.
    inline static engine::Event<InfirmaryBed&> OnFulled;
    /// A bed has become available.
    inline static engine::Event<> OnUpdated;

    // For the present patient.
    engine::Event<InfirmaryBed&> onComplete;
    engine::Event<InfirmaryBed&> onInstantHeal;
    engine::Event<InfirmaryBed&> onForceWalkAway;

    // Authored.
    engine::Ref<CurrencySpawner> currencySpawner;
    /// What a patient may ask for.
    std::vector<engine::Ref<Currency>> availableCurrencies;
    /// One per item kind, each with its currency; registered with the storage manager so that workers bring items.
    /// Their capacity is set by the requests: author it 0.
    std::vector<engine::Ref<InputStorage>> inputStorages;
    /// The potion storage. Author it with `accessManager` off: no worker can fetch potions.
    engine::Ref<InputStorage> instantHealStorage;
    engine::Ref<engine::Transform> spawnPoint;
    /// On while a doctor works.
    EffectsContainer effectsContainer;
    engine::Ref<DirtyTableArea> dirtyArea;
    /// Author it disabled.
    engine::Ref<TimerElement> pukeTimer;
    /// Shown while a filled request waits for a doctor.
    engine::Ref<engine::SceneObject> waitingObject;
    std::vector<engine::Ref<engine::ParticleSystem>> pukeParticles;
    engine::Ref<engine::Transform> exitTransform;
    /// Where a doctor stands: on the right, and on the left.
    engine::Ref<engine::Transform> workerPoint;
    engine::Ref<engine::Transform> workerPoint2;
    /// Where a patient lies down.
    engine::Ref<PrisonInteractableObject> interactableObject;
    /// Where a VIP comes to the bed.
    engine::Ref<PrisonInteractableObject> interactableObject2;
    /// Where a patient gets up to leave.
    engine::Ref<PrisonInteractableObject> walkAwayInteractableObject;
    /// A VIP's step on the way onto the bed.
    engine::Ref<PrisonInteractableObject> wakeUpInteractable;
    /// A VIP's step off the bed, on the left.
    engine::Ref<PrisonInteractableObject> wakeUpInteractable2;
    /// Where a VIP slides to as it wakes.
    engine::Ref<PrisonInteractableObject> wakeUpInteractable3;

    /// The present patient has been healed.
    bool IsCustomerRecovered = false;
    /// The present patient's.
    int moneyMultiplier = 1;

    engine::Ref<PrisonInteractableObject> Interactable() const { return interactableObject; }
    engine::Ref<PrisonInteractableObject> Interactable2() const { return interactableObject2; }
    engine::Ref<PrisonInteractableObject> WalkAwayInteractable() const { return walkAwayInteractableObject; }
    engine::Ref<PrisonInteractableObject> WakeUpInteractable() const { return wakeUpInteractable; }
    engine::Ref<PrisonInteractableObject> WakeUpInteractable2() const { return wakeUpInteractable2; }
    engine::Ref<PrisonInteractableObject> WakeUpInteractable3() const { return wakeUpInteractable3; }
    engine::Vector3 ExitPoint() const;

    bool HasCustomer() const { return _hasCustomer; }
    bool HasVipCustomer() const { return _hasVipCustomer; }
    void SetHasCustomer(bool state) { _hasCustomer = state; }
    void SetHasVipCustomer(bool state) { _hasVipCustomer = state; }
    bool HasRequest() const { return _hasRequest; }
    /// A doctor has taken the bed.
    bool WillHeal() const { return _willHeal; }
    void SetWillHeal(bool state) { _willHeal = state; }
    int CompleteCount() const { return _completeCount; }

    /// Free, active and clean.
    bool IsAvailable() const;
    /// Active, and no doctor has taken it.
    bool IsAvailableForVip() const;
    /// Some item is still asked for.
    bool IsRequestActive() const;
    /// A patient whose request is open and asks for something, and who is not being healed: it vomits.
    bool HasSickCustomer() const;

    /// The patient has lain down: asks for items.
    void AddRequest(int multiplier);
    /// Ends the present patient's stay: counts it, maybe dirties the bed, and pays when asked.
    void InvokeComplete(bool spawnMoney);
    /// What the present patient pays: the room's pay times his multiplier, held within what the pile takes.
    int Payment() const;
    void AssignCustomer(CustomerBrain& brain, bool isVip);
    /// Free again.
    void UnAssignCustomer();
    /// Makes room for a VIP: cleans the bed at once and sends away a patient who is not a VIP.
    void UnassignCustomer(const std::function<void()>& requestAction = {});
    /// The doctor's working time: the healing effects run for `wait` seconds.
    void StartTask(float wait);
    engine::Routine TaskRoutine(float wait);
    engine::Ref<engine::Transform> GetWorkerPoint(bool isRight) const { return isRight ? workerPoint : workerPoint2; }
    /// Announces the bed if it is available.
    void TryInvokeAvailable();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    engine::Routine InvokeAvailableLater();
    void ResetRequests();
    void OnItemAdded();
    void InstantHeal();
    /// Takes the bed out of the doctors' queue.
    void ForgetDoctorTask() const;
    void TryStartPukeTimer();
    void OnPukeTimerFinished();
    void SetWaitingObject(bool state);
    void StopPukeParticles();

    int _completeCount = 0;
    bool _hasCustomer = false;
    bool _hasVipCustomer = false;
    bool _hasRequest = false;
    bool _willHeal = false;
    engine::RoutineHandle _taskRoutine;
};

}  // namespace game
