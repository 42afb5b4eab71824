#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"
#include "quests/gym/gym_level_data.h"

namespace game {

class Currency;
class CurrencySpawner;
class CustomerBrainGym;
class DailyQuestItem;
class Storage;
struct CharacterWorkActionProperty;

/// How a trainee looks on one machine: waiting for his equipment, and at work.
struct WorkClipContainer {
    std::shared_ptr<const engine::AnimationClip> idle;
    std::shared_ptr<const engine::AnimationClip> work;
    /// Slides onto the machine as he arrives, instead of hopping on.
    bool snapOnWork = false;
};

/// A training machine of the gym. A trainee mounts it and asks for equipment through its storage; once everything
/// has been brought he trains for the machine's time, gets off, pays and leaves, and the machine is free again.
class GymWorkItem : public engine::Component {
public:
    /// A machine was taken or freed.
    inline static engine::Event<> OnUpdated;
    /// A workout was finished; the quest counts these.
    inline static engine::Event<> OnComplete;
    /// A workout started (true) or stopped (false).
    inline static engine::Event<bool> OnWorkStateChanged;

    /// Everything asked for is there.
    engine::Event<GymWorkItem&> onReady;
    /// The trainee is to put on this piece of equipment.
    engine::Event<const std::string&> onItemWillEquip;

    // Authored.
    bool ragdollEnabled = false;
    /// Equipment shown on the trainee: one piece for each item as it arrives, or all of them as the workout starts.
    bool equipItem = false;
    bool equipItemAtStart = false;
    std::vector<std::string> itemIds;
    /// Items asked for per workout.
    int desiredItemCount = 0;
    /// Its work property gives where the trainee stands and where he trains.
    engine::Ref<DailyQuestItem> item;
    /// Author it with capacity 0: a machine without a trainee asks for nothing.
    engine::Ref<Storage> storage;
    engine::Ref<CurrencySpawner> currencySpawner;
    /// While the request is met, and while training.
    EffectsContainer readyEffects;
    EffectsContainer workEffects;
    /// One is drawn for each trainee.
    std::vector<WorkClipContainer> clipContainers;
    engine::Ref<engine::Transform> tutorialPoint;
    engine::Ref<engine::Transform> exitPoint;
    /// The remote entry with the same id replaces it at start.
    GymWorkItemData data;

    /// Out of use: no trainee is given it.
    bool disabled = false;

    void SetCustomerAssign(bool state, CustomerBrainGym& brain);
    /// Opens the storage for this workout's items.
    void CreateRequests();
    const WorkClipContainer& GetClipContainer() const;
    void SetWorkState(bool state);
    void TryEquipItems(bool state);
    /// Multiplier times the workout's money, in coins of 1.
    void DropMoney(engine::Vector3 position, int multiplier);
    bool HasCurrency(engine::Ref<Currency> currency) const;

    /// In use, active, and free.
    bool IsAvailable() const;
    bool IsActive() const;
    /// Something is still asked for.
    bool HasRequest() const;
    bool HasCustomer() const { return _hasCustomer; }
    bool IsWorking() const { return _isWorking; }
    engine::Vector3 WorkPoint() const;
    engine::Ref<engine::Transform> WorkTransform() const;
    engine::Vector3 ExitPosition() const;
    bool RagdollEnabled() const { return ragdollEnabled; }
    engine::Ref<DailyQuestItem> Item() const { return item; }
    CharacterWorkActionProperty& Property() const;
    engine::Ref<engine::Transform> TutorialPoint() const { return tutorialPoint; }
    const GymWorkItemData& Data() const { return data; }

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnItemAdded();
    void OnStorageUpdated();

    WorkClipContainer _noClips;
    bool _hasCustomer = false;
    bool _isWorking = false;
    bool _listening = false;
};

}  // namespace game
