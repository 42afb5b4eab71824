#pragma once

#include <vector>

#include "engine/world/component.h"
#include "firstplay/onboarding/show_groups.h"

namespace engine {
class SceneObject;
}

namespace game {

class Building;
class IdleStack;
class Onboarding;
class Producer;
class ResourceItem;
class TileMachine;
class TransformFollower;

/// A ready-made chain for the first minutes of a level with a producer and a tile machine: collect two items, save up
/// for the producer, unlock it and the machine, feed the machine, take what it makes, and then the remaining
/// buildings open. The steps go in the order of `mainOnboardings`, each named by its group's id; the current one is
/// kept in the player record. No level of this game uses it.
class OnboardingSubscription {
public:
    static constexpr char kProducerShow[] = "ProducerShow";
    static constexpr char kMoneyShowAndProducer1[] = "MoneyShowAndProducer1";
    static constexpr char kProducer1[] = "Producer1";
    static constexpr char kProducerItemTake[] = "ProducerItemTake";
    static constexpr char kTileMachineUnlocked[] = "TileMachineUnlocked";
    static constexpr char kTileMachineItemTake[] = "TileMachineItemTake";
    static constexpr char kTakeItemFromTileOutput[] = "TakeItemFromTileOutput";

    // Authored.
    std::vector<IdleShowGroup> mainOnboardings;
    /// Shown only once the chain is done.
    std::vector<engine::Ref<engine::SceneObject>> onboardingCompletedObjects;
    /// Shown only while the chain runs.
    std::vector<engine::Ref<engine::SceneObject>> onboardingNotCompletedObjects;
    /// Made available at the end.
    std::vector<engine::Ref<Building>> availableBuildings;
    engine::Ref<IdleStack> playerStacker;
    engine::Ref<Producer> producer;
    engine::Ref<TileMachine> tileMachine;
    /// Moved along with the machine's item, for whatever it carries.
    engine::Ref<TransformFollower> follower;

    OnboardingSubscription() = default;
    OnboardingSubscription(const OnboardingSubscription&) = delete;
    OnboardingSubscription& operator=(const OnboardingSubscription&) = delete;
    ~OnboardingSubscription();

    /// Does nothing at all while the onboarding's `subscriptionDisabled` is set.
    void Init(Onboarding& onboarding);
    /// Puts a look at each available building, which makes it available, at the end of the last step.
    void InitCustomData();
    /// Begins the step that the record is at.
    void CheckOnboardingSubscription();
    void IncreaseIndex();
    /// On with the completed objects and off with the others when `state` is false; the other way round when true.
    void SetOnboardingCompleteObjects(bool state);
    void CustomFinish();
    /// For developers.
    void FinishOnboardingEditor();
    /// Counts one item down; whether more are still to come.
    bool ItemCountNotMatched();

    int ItemCount() const { return _itemCount; }

private:
    void NextOnboarding();
    void OnOnboardingFinished() { SetOnboardingCompleteObjects(false); }
    void RemoveListeners();

    void OnProducerItemAdded();
    void OnCurrencyChanged();
    void OnProducerUnlocked();
    void OnTileMachineUnlocked();
    void OnInputItemAdded(ResourceItem& item);
    void OnInputItemTaken(ResourceItem& item);
    void OnItemCrafted(ResourceItem& item);
    void OnOutputItemAdded(ResourceItem& item);
    void OnCraftedItemCollected();

    engine::Ref<Onboarding> _onboarding;
    int _mainOnboardingCount = 0;
    int _itemCount = 0;
};

/// Marks where a character stands in a tutorial of another kind; it does nothing by itself.
class AlternativeOnboarding : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> characterPivot;
};

}  // namespace game
