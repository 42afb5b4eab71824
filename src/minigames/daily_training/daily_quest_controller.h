#pragma once

#include "foundation/core/singleton.h"
#include "minigames/daily_training/quest_save_data.h"

namespace game {

class DailyQuestReferences;
class GameStateInvoker;
struct DailyQuestCollection;
struct DailyQuestData;
struct QuestWorkGroup;

/// Owns the chain of daily trainings: which one is ready, which work group it trains, and the saved progress.
/// A scene singleton, in each level that offers trainings and in the training yard; it starts before the yard's
/// station loader, which asks it whether a training is ready.
class DailyQuestController : public KelvoStudio::Singleton<DailyQuestController> {
public:
    static constexpr int QuestCount = 7;
    static constexpr float ProgressLockSeconds = 0.5f;

    /// Before the count grows.
    inline static engine::Event<> OnQuestClaimed;

    DailyQuestController() { dontDestroy = false; }

    // Authored.
    engine::Ref<DailyQuestReferences> references;
    /// Raised for a moment whenever the player takes a station.
    engine::Ref<GameStateInvoker> lockInvoker;

    static const DailyQuestCollection& Data();
    /// The tap button is held and stamina is not refilling on its own.
    static bool IsWorking();

    const QuestSaveData& SaveData() const { return _saveData; }
    engine::Ref<DailyQuestReferences> References() const { return references; }

    bool AreQuestsCompleted() const { return _saveData.completeCount >= QuestCount; }
    bool IsQuestDateReady() const;
    /// The trainings are switched on, the wait is over and the chain has a training left.
    bool IsQuestReady() const;
    /// The current training. Ask only while one is ready.
    const DailyQuestData& CurrentQuest() const;
    /// The current training's group, or the references' default group for an id they lack.
    const QuestWorkGroup& GetQuestWorkGroup() const;

    /// Raises the lock flag for half a second; every call runs its own wait.
    void ProgressLock();

private:
    void OnStart() override;
    engine::Routine LockRoutine();

    QuestSaveData _saveData;
};

}  // namespace game
