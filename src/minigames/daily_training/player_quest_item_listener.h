#pragma once

#include <string_view>

#include "engine/world/component.h"

namespace engine {
class AnimationClip;
}

namespace game {

class AnimationEventController;
class DailyQuestCamera;
class DailyQuestItem;
class GameStateInvoker;
class ObjectToggleIdContainer;
class PlayerBrain;
class PlayerDailyQuestProgressHandler;
class TransformIdPairHandler;

/// On the player in the training yard: turns station, tap and stamina events into his animation, camera and hand
/// props, and his work clip's events into progress.
class PlayerQuestItemListener : public engine::Component {
public:
    static constexpr std::string_view AnimationLayer = "Behaviours";

    /// Whether he works now, and at which work animation.
    inline static engine::Event<bool, int> OnWorkStateChanged;
    inline static engine::Event<const engine::AnimationClip&, std::string_view> OnSetBehaviour;
    inline static engine::Event<> OnLayerReset;
    inline static engine::Event<float> OnWorkSpeedSet;

    // Authored.
    /// The player's hand-prop holder.
    engine::Ref<TransformIdPairHandler> idPairHandler;
    engine::Ref<DailyQuestCamera> dailyQuestCamera;
    /// Sends the work clip's Complete and FakeProgress.
    engine::Ref<AnimationEventController> animationEventController;
    /// Up while the camera moves onto the station or back.
    engine::Ref<GameStateInvoker> workDollyCamInvoker;
    engine::Ref<PlayerDailyQuestProgressHandler> progressHandler;
    /// Objects switched by the station's id while it is in use.
    engine::Ref<ObjectToggleIdContainer> objectToggleIdContainer;

    engine::Ref<DailyQuestItem> CurrentItem() const { return _currentItem; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(engine::Ref<DailyQuestItem> item, bool state);
    void OnWorkInputChanged();
    void OnWorkActionComplete();
    void OnFakeWorkActionComplete();
    void OnProgressCompleted();
    void ClearDollyCam();

    engine::Ref<DailyQuestItem> _currentItem;
};

/// Applies the listener's events to the player's animator.
class PlayerQuestItemActionRunner : public engine::Component {
public:
    // Authored.
    engine::Ref<PlayerBrain> brain;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWorkStateChanged(bool working, int index);
    void OnSetBehaviour(const engine::AnimationClip& clip, std::string_view layer);
    void OnLayerReset();
    void OnWorkSpeedSet(float speed);
};

}  // namespace game
