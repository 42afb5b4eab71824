#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "firstplay/onboarding/show_groups.h"

namespace game {

class FighterCollectionPointInvoker;

/// A level's set-up of the fighters' collection: its point, its pace, its paths and the show that leads the player to
/// the point. It removes its object when the event is off, so it needs an object of its own.
class FightCollectionReferenceHolder : public engine::Component {
public:
    /// Saved once the first group of any level has been ready.
    inline static const std::string OnboardingId = "fight_collection_show";

    /// The collection point of the level that started last; absent once that level is gone.
    inline static engine::Ref<engine::Transform> CollectionPoint;
    /// The current level's factor on the fighters' walking time.
    inline static float SpeedMultiplier = 1;

    // Authored.
    /// The collection point, where the player can walk.
    engine::Ref<engine::Transform> target;
    /// Leads the player to the point.
    IdleShowGroup idleShowGroup;
    float speedMultiplier = 1;
    /// One path for each fighter of the group.
    std::vector<engine::Ref<FighterCollectionPointInvoker>> collections;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnFightButtonClicked();
    void OnReadyStateUpdated();
    void StartShow();
    bool IsShowingHere() const;

    bool _subscribed = false;
    /// This level's arrows are up.
    bool _showing = false;
};

}  // namespace game
