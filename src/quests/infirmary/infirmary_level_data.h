#pragma once

namespace engine {
class FieldList;
}

namespace game {

/// The infirmary's tuning. Times are in seconds.
struct InfirmaryLevelData {
    /// Items that one patient may ask for; a section that asks more is refused.
    static constexpr int MaxRequests = 20;
    /// Pay for a patient at most, as for a workout in the gym: a VIP's multiple of it must stay within what a pile
    /// holds.
    static constexpr int MaxMoney = 10'000'000;

    int requestMin = 0;
    int requestMax = 0;
    float customerSpeed = 0;
    float workerSpeed = 0;
    float customerPukeDurationMin = 0;
    float customerPukeDurationMax = 0;
    int customerChangeAnimMin = 0;
    int customerChangeAnimMax = 0;
    float customerHealDuration = 0;
    int bedDirtyAmount = 0;  // Patients after which a bed is dirty.
    int customerMoney = 0;

    /// Puts in the whole set of built-in values unless the request range is usable.
    void Validate();

    int GetRequestAmount() const;
    float GetPukeTimer() const;
    float GetAnimationTimer() const;
    float GetCustomerSpeed() const;
    float GetWorkerSpeed() const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
