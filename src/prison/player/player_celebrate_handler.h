#pragma once

#include <memory>
#include <vector>

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class AnimationClip;
}

namespace game {

class AnimationEventController;
class GameStateInvoker;
class PlayerBrain;

/// The player's little dance when all of the day's quests are done.
class PlayerCelebrateHandler : public engine::Component {
public:
    static constexpr char AnimationLayer[] = "Behaviours";

    inline static engine::Event<bool> OnCelebrationStateChanged;

    // Authored.
    engine::Ref<PlayerBrain> brain;
    engine::Ref<AnimationEventController> eventController;
    engine::Ref<GameStateInvoker> celebrateInvoker;
    engine::Ref<engine::Transform> lookAt;
    EffectsContainer congratsEffect;
    /// The effect's anchor.
    engine::Ref<engine::Transform> congratsTarget;
    /// Each must send CelebrateEnded: nothing else ends the celebration.
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips;

    void Celebrate();

private:
    void OnStart() override;
    void OnDestroy() override;
    engine::Routine CelebrateRoutine();
    void OnCelebrateComplete();
    void OnPanelHide() { congratsEffect.SetActivity(false); }
};

}  // namespace game
