#pragma once

#include "engine/world/component.h"

namespace engine {
class Label;
}

namespace game {

class FillBarController;
class GameStateListener;
struct QuestData;

/// The clock: the day's name and number, and a bar of the work that is left by day and of the time by night.
class DayCyclePanel : public engine::Component {
public:
    // Authored.
    engine::Ref<FillBarController> dayCycleBar;
    engine::Ref<engine::Label> dayText;
    /// Shown while the listener holds. It must not carry this component.
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<GameStateListener> activityListener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdated(bool state);
    void OnDayChanged();
    void OnNightTimeChanged(float value) { _nightTime = value; }
    void OnTimerUpdate(float time, bool tween);
    void OnQuestSelected(const QuestData& questData);
    void OnUpdateProgression(float amount, const QuestData& data);
    void OnDailyQuestAlreadyCompleted();

    float _nightTime = 0;
};

}  // namespace game
