/*
 * Holds the infirmary's tuning and turns it into values the room can use. Fields binds each value
 * to its name and puts limit checks on requests and money, while Validate falls back to a full
 * default set. The getters draw anew from the stored ranges at every call or clamp a speed.
 */
#include "quests/infirmary/infirmary_level_data.h"

#include "engine/data/json.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "foundation/remote/remote_limits.h"

namespace game {
namespace {

// A speed of 0 becomes 1 and 7 becomes 5, while the default 2.2 passes unchanged.
float WalkingSpeed(float speed) { return engine::Clamp(speed, 1.0f, 5.0f); }

}  // namespace

void InfirmaryLevelData::Validate() {
    // The request bounds stand for the whole set: with requestMin at 0, the speeds, times and pay
    // are replaced as well.
    if (requestMin > 0 && requestMax > 0) return;
    *this = {.requestMin = 2,
             .requestMax = 5,
             .customerSpeed = 2.2f,
             .workerSpeed = 2.4f,
             .customerPukeDurationMin = 6,
             .customerPukeDurationMax = 20,
             .customerChangeAnimMin = 2,
             .customerChangeAnimMax = 10,
             .customerHealDuration = 3,
             .bedDirtyAmount = 2,
             .customerMoney = 10};
}

int InfirmaryLevelData::GetRequestAmount() const { return engine::Random::Range(requestMin, requestMax + 1); }

float InfirmaryLevelData::GetPukeTimer() const {
    return engine::Random::Range(customerPukeDurationMin, customerPukeDurationMax + 1);
}

float InfirmaryLevelData::GetAnimationTimer() const {
    // A bound of zero or below gives a fixed time of 1 instead of a draw.
    if (customerChangeAnimMin <= 0 || customerChangeAnimMax <= 0) return 1;
    return static_cast<float>(engine::Random::Range(customerChangeAnimMin, customerChangeAnimMax + 1));
}

float InfirmaryLevelData::GetCustomerSpeed() const { return WalkingSpeed(customerSpeed); }
float InfirmaryLevelData::GetWorkerSpeed() const { return WalkingSpeed(workerSpeed); }

void InfirmaryLevelData::Fields(engine::FieldList& f) {
    // Static, because the field list is handed its address.
    static const RemoteCheck<int> kRequests([](const int& count) { return OutOfRange(count, -kNoLimit, MaxRequests); });
    f("requestMin", requestMin, {.converter = &kRequests});
    f("requestMax", requestMax, {.converter = &kRequests});
    f("customerSpeed", customerSpeed);
    f("workerSpeed", workerSpeed);
    f("customerPukeDurationMin", customerPukeDurationMin);
    f("customerPukeDurationMax", customerPukeDurationMax);
    f("customerChangeAnimMin", customerChangeAnimMin);
    f("customerChangeAnimMax", customerChangeAnimMax);
    f("customerHealDuration", customerHealDuration);
    // With 2, a bed counting from 0 gets dirty at its second completed patient, then counts from 0
    // again.
    f("bedDirtyAmount", bedDirtyAmount);
    static const RemoteCheck<int> kMoney([](const int& money) { return OutOfRange(money, -kNoLimit, MaxMoney); });
    f("customerMoney", customerMoney, {.converter = &kMoney});
}

}  // namespace game
