#pragma once

#include "engine/world/component.h"

namespace game {

/// Sets up the day's training.
class DailyQuestInitializer : public engine::Component {
public:
    inline static engine::Event<> OnCapsuleAmountSet;
    inline static engine::Event<> OnAllQuestsCompleted;

    /// The capsules that the whole training pays.
    static int TotalCapsuleAmount() { return _totalCapsuleAmount; }
    static void SetTotalCapsuleAmount(int amount) {
        _totalCapsuleAmount = amount;
        OnCapsuleAmountSet.Raise();
    }

private:
    inline static int _totalCapsuleAmount = 0;
};

}  // namespace game
