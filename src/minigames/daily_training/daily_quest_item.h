#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "minigames/daily_training/character_work_action_property.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class AnimationClip;
}

namespace game {

class TransformIdPairHandler;
class WorkItemProperty;
struct QuestWorkGroup;

/// A training station. The player takes it, works it to its remote target count and leaves it finished. Its count
/// lasts as long as the yard: leaving and taking it again goes on where it stopped.
class DailyQuestItem : public engine::Component {
public:
    /// Some station was finished.
    inline static engine::Event<> OnQuestComplete;
    /// Some station was taken (true) or left (false).
    inline static engine::Event<engine::Ref<DailyQuestItem>, bool> OnStateChanged;
    engine::Event<> onQuestComplete;
    engine::Event<bool> onStateChanged;

    // Authored.
    /// The key of its remote work values.
    std::string id;
    /// The player's work animation, by the animator's "WorkIndex".
    int workIndex = 0;
    /// The player's work clip, played on the "Behaviours" layer.
    std::shared_ptr<const engine::AnimationClip> clip;
    /// The props that the player takes in hand while working.
    engine::Ref<TransformIdPairHandler> handler;
    CharacterWorkActionProperty property;
    EffectsContainer completeEffects;
    /// Active while in use.
    EffectsContainer toggleEffects;
    EffectsContainer progressEffects;
    EffectsContainer fakeProgressEffects;
    /// Work while the station is in use.
    std::vector<engine::Ref<WorkItemProperty>> toggleProperties;

    /// Sets it up in its slot for a work group: unfinished, with its remote work values.
    void Initialize(const QuestWorkGroup& group);
    /// Taking it again while in use runs the lock and the jump again.
    void SetAction(bool state);

    bool IsCompleted() const { return _isCompleted; }
    /// Finishing announces it, plays the effects and ends the use; clearing says nothing.
    void SetIsCompleted(bool state);
    bool IsInUse() const { return _isInUse; }
    int CurrentProgress() const { return _currentProgress; }
    void IncreaseProgress(int amount);
    void FakeProgressEffect();

    /// The stand point's position.
    engine::Vector3 ZonePoint() const;
    const std::string& ID() const { return id; }
    int WorkIndex() const { return workIndex; }
    const std::shared_ptr<const engine::AnimationClip>& Clip() const { return clip; }
    CharacterWorkActionProperty& Property() { return property; }
    engine::Ref<TransformIdPairHandler> Handler() const { return handler; }
    /// The defaults until Initialize loads the remote values.
    const QuestWorkData& WorkData() const { return _workData; }

private:
    void OnDestroy() override;
    void OnWorkSpeedSet(float speed);
    void OnIsWorkingSet(bool state);

    QuestWorkData _workData;
    int _currentProgress = 0;
    bool _isCompleted = false;
    bool _isInUse = false;
    bool _isListening = false;
};

}  // namespace game
