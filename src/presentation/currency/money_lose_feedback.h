#pragma once

#include <string>

#include "engine/math/color.h"
#include "foundation/pooling/pool_object.h"

namespace engine {
class Label;
}

namespace game {

class TargetLooker;

struct MoneyFeedbackData {
    std::string preText = "-";
    float endScale = 1;
    engine::Color textColor{1, 0, 0, 1};
};

/// An amount that pops up, rises in its parent's space and fades.
class MoneyLoseFeedback : public PoolObject {
public:
    // Authored.
    std::string preText = "$";
    bool useTargetLooker = true;
    float addY = 1;
    engine::Ref<engine::Label> amountText;
    engine::Ref<TargetLooker> targetLooker;
    MoneyFeedbackData negative, positive;

    /// Shows "!" for 0. It returns to its pool after a second.
    void Init(int amount, bool isNegative);
};

}  // namespace game
