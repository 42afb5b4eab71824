#pragma once

#include "engine/world/component.h"

namespace game {

/// The stamina bar of the training yard. Working drains it; running low makes it refill on its own, which blocks
/// work until it is nearly full again.
class DailyQuestStaminaController : public engine::Component {
public:
    /// Current over maximum, at every update of the bar.
    inline static engine::Event<float> OnStaminaRatioChanged;
    inline static engine::Event<> OnAutoRecoverStateChanged;

    static bool IsRecovering() { return _isRecovering; }
    static void SetRecovering(bool state);

private:
    void OnDestroy() override { SetRecovering(false); }

    inline static bool _isRecovering = false;
};

}  // namespace game
