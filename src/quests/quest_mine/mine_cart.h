#pragma once

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"
#include "quests/core/quest_item.h"
#include "quests/quest_mine/quest_mine_data.h"

namespace game {

class CurrencySpawner;
class InputStorage;

/// Takes ore until it holds a full load, then pays money onto its pile and empties after a wait.
class MineCart : public engine::Component {
public:
    /// Once for each full load, as it starts to be processed.
    engine::Event<> onProgressStarted;

    // Authored.
    /// Replaced at start by the remote cart data when that has a capacity.
    MineCartData data;
    /// Give it worker points; it is the storage nearest to the rocks.
    engine::Ref<InputStorage> storage;
    EffectsContainer processEffect;
    EffectsContainer completeEffect;
    engine::Ref<CurrencySpawner> moneySpawner;

    /// A load is being processed.
    bool OnProgress() const { return _onProgress; }
    void OnAnimationStart() {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnStorageUpdated();
    engine::Routine ProcessRoutine();

    bool _onProgress = false;
};

/// Receives the cart model's clip events; they call for nothing.
class MineCartAnimationListener : public engine::Component {
public:
    // Authored.
    engine::Ref<MineCart> mineCart;

    void OnAnimationStart() {}
};

/// The quest mine's quest: each load that the cart processes is one step.
class MineQuestItem : public QuestItem {
public:
    // Authored; `type` is Mine.
    engine::Ref<MineCart> mineCart;

    MineQuestItem() { type = QuestType::Mine; }

private:
    void OnQuestSelected(const QuestData& quest) override;
    void SkipQuest(const QuestData&, const std::string&) override { CompleteQuest(); }
    void SetActivity(bool) override {}
    void OnQuestCompleted() override;
    void OnDisable() override;
    void OnLoadProcessed() { ReportWork(); }
};

}  // namespace game
