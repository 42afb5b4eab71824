#pragma once

#include "foundation/interaction/interactable_item_handler.h"
#include "presentation/effects/effects_container.h"

namespace game {

class AnimationEventController;
class GameStateInvoker;
class PlayerBrain;

/// A stretch of the pipe that leads out of the prison.
class CrawlArea : public InteractionItem {};

/// Puts the player on all fours inside the crawl areas that it lists, and reports the end of the pipe.
class CrawlingHandler : public InteractableItemHandler<CrawlArea> {
public:
    /// The id of the area that ends the crawl. It must not be listed.
    static constexpr char TriggerId[] = "crawl_trigger";

    inline static engine::Event<> OnPipelineCompleted;

    // Authored.
    EffectsContainer crawlEffects;
    engine::Ref<GameStateInvoker> crawlingInvoker;
    engine::Ref<PlayerBrain> brain;
    /// The rotation and the position in which the player leaves.
    engine::Ref<engine::Transform> rotatePoint;
    engine::Ref<engine::Transform> snapPoint;
    std::vector<engine::Ref<engine::Transform>> particlePoints;
    float crawlSpeed = 2;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeAction(bool state, bool animated) override;
    void OnItemRemoved(CrawlArea&) override {}
    void OnInteractionDenied(CrawlArea& item) override;
    void InvokePipelineComplete();
    void OnCrawlHand(engine::Vector3 point);
    void OnPlayerReset() { ChangeAction(false, false); }
    void OnWillHide();
    void AnimatePlayer();

    engine::Ref<AnimationEventController> _clipEvents;
    bool _isCompleted = false;
};

}  // namespace game
