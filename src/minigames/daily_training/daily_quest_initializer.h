#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

class DailyQuestItemContainer;
struct QuestWorkGroup;

/// Fills the training yard's slots with the stations of the ready training's work group, places its decoration,
/// starts its music and sets the capsules the training pays. With no training ready the slots stay empty.
class DailyQuestInitializer : public engine::Component {
public:
    inline static engine::Event<> OnCapsuleAmountSet;
    /// A station was finished and every slot is now finished.
    inline static engine::Event<> OnAllQuestsCompleted;
    /// The stations are in place.
    inline static engine::Event<> OnQuestItemsLoaded;

    // Authored.
    /// Moved to the group's `areaOffset`.
    std::vector<engine::Ref<engine::Transform>> offsetTransforms;
    /// In the order of a group's `questItems`.
    std::vector<engine::Ref<DailyQuestItemContainer>> containers;

    /// The capsules that the whole training pays.
    static int TotalCapsuleAmount() { return _totalCapsuleAmount; }
    static void SetTotalCapsuleAmount(int amount) {
        _totalCapsuleAmount = amount;
        OnCapsuleAmountSet.Raise();
    }

    /// Every slot is finished; an empty slot counts as finished, so a yard with no stations is finished too.
    bool IsAllQuestCompleted() const;
    const std::vector<engine::Ref<engine::SceneObject>>& EnvironmentObjects() const { return _environmentObjects; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

    void LoadGroup(const QuestWorkGroup& group);
    void LoadEnvironments(const QuestWorkGroup& group);
    void OnQuestComplete();

    std::vector<engine::Ref<engine::SceneObject>> _environmentObjects;
    inline static int _totalCapsuleAmount = 0;
};

}  // namespace game
