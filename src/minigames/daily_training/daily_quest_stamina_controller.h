#pragma once

#include "engine/world/component.h"

namespace game {

class DailyQuestItem;
class FillBarController;

/// The stamina bar of the training yard. Working drains it; running low makes it refill on its own, which blocks
/// work until it is nearly full again and then lets go of the tap button, so the player must press anew.
class DailyQuestStaminaController : public engine::Component {
public:
    /// How far from empty, and from full, the refilling on its own starts and ends.
    static constexpr float Limit = 0.25f;
    /// The bounds of the remote capacity, recovery and drain.
    static constexpr float MinValue = 1;
    static constexpr float MaxValue = 1024;

    /// Current over maximum, at every update of the bar: every frame.
    inline static engine::Event<float> OnStaminaRatioChanged;
    inline static engine::Event<> OnAutoRecoverStateChanged;

    // Authored.
    engine::Ref<FillBarController> fillBarController;
    /// Drain per second of the station in use.
    float spendSpeed = 1;

    static bool IsRecovering() { return _isRecovering; }
    static void SetRecovering(bool state);
    /// The remote capacity, within 1..1024.
    static float MaxStamina();

    float CurrentStamina() const { return _currentStamina; }
    /// Ends the refilling on its own and fills the bar at once.
    void SetFull();
    /// Adds a frame's time times `multiplier`, within 0..max. For controls; the game itself does not call it.
    void AddValue(float multiplier);
    /// Adds a frame's worth of the remote recovery speed.
    void Recover();
    void SetFillAmountByRatio();
    /// One frame of work or rest.
    void Tick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override { Tick(); }
    void OnDestroy() override { SetRecovering(false); }

    void OnQuestItemStateChanged(engine::Ref<DailyQuestItem> item, bool state);
    void SetStamina(float value);

    float _currentStamina = 0;
    inline static bool _isRecovering = false;
};

}  // namespace game
