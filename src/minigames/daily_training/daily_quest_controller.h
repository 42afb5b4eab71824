#pragma once

#include "foundation/core/singleton.h"
#include "minigames/daily_training/quest_save_data.h"

namespace engine {
class Button;
}

namespace game {

class DailyQuestReferences;
class DailyQuestUIHandler;
class GameStateInvoker;
struct DailyQuestCollection;
struct DailyQuestData;
struct QuestWorkGroup;

/// Owns the chain of daily trainings: which one is ready, which work group it trains, and the saved progress.
/// It lives in each level that offers trainings and in the training yard, and ends with the level. It starts before
/// the yard's station loader and reward panel: a start loads the day cards, which change only then, and allows
/// one claim.
class DailyQuestController : public KelvoStudio::Singleton<DailyQuestController> {
public:
    /// Trainings in the chain, and the least the remote collection must list.
    static constexpr int QuestCount = 7;
    /// The least number of default reward choices.
    static constexpr int OfferCount = 3;
    static constexpr float ProgressLockSeconds = 0.5f;

    /// After every load of the day cards.
    inline static engine::Event<> OnQuestActivitiesUpdated;
    /// A training is claimed; raised before the count grows.
    inline static engine::Event<> OnQuestClaimed;

    DailyQuestController() { dontDestroy = false; }

    // Authored.
    engine::Ref<DailyQuestReferences> references;
    engine::Ref<DailyQuestUIHandler> dailyQuestUIHandler;
    /// Raised for a moment whenever the player takes a station.
    engine::Ref<GameStateInvoker> lockInvoker;
    /// On while the whole chain is done.
    engine::Ref<GameStateInvoker> completeInvoker;
    // Developer buttons; any may be missing.
    engine::Ref<engine::Button> hackButton, claimButton, resetButton, reloadSceneButton, digLevelButton;

    /// The remote collection in force.
    static const DailyQuestCollection& Data();
    /// The tap button is held and stamina is not refilling on its own.
    static bool IsWorking();

    const QuestSaveData& SaveData() const { return _saveData; }
    engine::Ref<DailyQuestReferences> References() const { return references; }

    /// All seven trainings are done.
    bool AreQuestsCompleted() const { return _saveData.completeCount >= QuestCount; }
    /// The wait since the last training is over, or there was none.
    bool IsQuestDateReady() const;
    /// The trainings are switched on, the wait is over and the chain has a training left.
    bool IsQuestReady() const;
    /// The current training. Ask only while one is ready.
    const DailyQuestData& CurrentQuest() const;
    /// The current training's group, or the references' default group for an id they lack.
    const QuestWorkGroup& GetQuestWorkGroup() const;

    /// Completes the current training and saves, then reloads the day cards.
    void Claim();
    /// Raises the lock flag for half a second; every call runs its own wait.
    void ProgressLock();

    // Developer operations.
    /// Makes the next training ready now.
    void Hack();
    /// Starts the chain again.
    void Reset();
    void ReloadScene();
    void LoadDigLevel();

private:
    void OnStart() override;
    void OnDestroy() override;

    /// The hours between two trainings: the remote value, and at least 1.
    static int NextHours();
    void LoadPanel();
    void OnRewardEarnOnce() { Claim(); }
    void OnRewardClaim() { Claim(); }
    engine::Routine LockRoutine();

    const engine::Wait _lockWait = engine::Seconds(ProgressLockSeconds);
    QuestSaveData _saveData;
};

}  // namespace game
