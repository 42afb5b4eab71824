#pragma once

#include "engine/navigation/navigation.h"
#include "foundation/contracts/logger.h"
#include "quests/core/quest_item.h"
#include "quests/core/quest_item_canvas.h"

namespace engine {
class ChangeCounter;
class GradualFade;
class PaintableTexture;
class Renderer;
}  // namespace engine

namespace game {

class CurrencySpawner;
class MopZone;

/// The mop quest's floor. It gets dirty when the quest is selected, whose count is the percentage to clean.
class MopArea : public QuestItem, public ILogger {
public:
    // Authored.
    engine::Ref<engine::PaintableTexture> floorDirtTexture;
    engine::Ref<engine::GradualFade> floorDirtFade;
    /// Author it disabled, or the clean floor completes the quest.
    engine::Ref<engine::ChangeCounter> changeCounter;
    float shineDuration = 0;
    engine::Ref<engine::Renderer> shineRenderer;
    engine::Ref<CurrencySpawner> currencySpawner;
    engine::Ref<MopZone> mopZone;

    void CleanFloorInstantly();
    std::string LogString() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnQuestSelected(const QuestData& quest) override;
    void SkipQuest(const QuestData& quest, const std::string& currencyId) override;
    void SetActivity(bool) override {}

    engine::Routine DirtyFloor();
    void OnQuestShowStarted();
    /// Stops any fade, and covers the whole floor or none of it.
    void SetFloor(bool isDirty);
    void OnCounterUpdated();
    void Complete();
    void Shine();
    engine::Vector3 RandomPointNear(engine::Vector3 position) const;

    float _completeRatio = 0.95f;
    engine::NavFilter _filter;
    engine::RoutineHandle _dirtying;
};

/// The sign beside the mop floor.
class MopCanvas : public QuestItemCanvas {
public:
    void OnSetDirty();

private:
    void OnQuestCompleted(QuestType questType) override;
    void OnQuestTypeNotMatched() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnValueUpdated(float ratio, const QuestData& quest) override;
};

/// Marks the root of a level's mop floor.
class MopController : public engine::Component {};

}  // namespace game
