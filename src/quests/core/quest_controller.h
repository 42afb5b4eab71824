#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/core/singleton.h"
#include "foundation/events/latched_event.h"
#include "quests/core/daily_quests_data.h"
#include "quests/core/quest_data.h"

namespace game {

class GameStateInvoker;
class QuestDataAsset;
class QuestEventHandler;
class QuestTypeDataAsset;

/// Hands out the day's quests, one after another, and lets the night come after the last. The quests themselves live
/// in the player record.
class QuestController : public KelvoStudio::Singleton<QuestController> {
public:
    struct Progress {
        bool completed = false;
        float progress = 0;
    };

    inline static LatchedEvent OnInitialized;
    /// Also at every level start by day, which is how a work room learns the current quest.
    inline static engine::Event<QuestData> onQuestSelected;
    inline static engine::Event<QuestTypeDataAsset&> onQuestAdded;
    inline static engine::Event<> onQuestHided;
    inline static engine::Event<> onQuestWillNotShow;
    /// With the id of the currency that paid for the skip.
    inline static engine::Event<QuestData, const std::string&> onQuestSkipped;
    /// The player has passed a cell's door.
    inline static engine::Event<> OnEnterRoom;
    inline static engine::Event<> OnDailyQuestsCompleted;
    /// A level was loaded after the day's work and before its night.
    inline static engine::Event<> OnDailyQuestsAlreadyCompleted;

    /// True while a skip is being processed.
    inline static bool QuestRewardDisabled = false;

    // Authored.
    engine::Ref<QuestDataAsset> dig1;
    engine::Ref<QuestDataAsset> dig2;
    engine::Ref<QuestEventHandler> questEventHandler;
    /// Optional. Raised while a quest is selected, with its progress.
    engine::Ref<GameStateInvoker> currentQuestInvoker;

    /// The first saved quest that is not complete.
    static std::optional<QuestData> GetAvailableQuest();
    /// The saved quest of a type, and whether it is complete.
    static std::optional<std::pair<bool, QuestData>> GetQuestWithType(QuestType type);
    static int GetQuestCount();

    /// That of the dig level that the player has reached.
    QuestDataAsset& questDataAsset() const;
    /// The id of the current quest's camera show and tutorials.
    std::optional<std::string> GetCurrentQuestId() const;
    engine::Ref<QuestTypeDataAsset> GetQuestData(QuestType type) const;
    engine::Ref<QuestTypeDataAsset> GetQuestData(std::string_view remoteId) const;
    std::optional<QuestReferences> GetQuestReferences(QuestType type) const;
    /// The instruction to go back to the mine.
    const QuestReferences& GetRoomQuest() const;

    /// While a quest is being shown, the mine is shut.
    bool QuestShowing() const { return _questShowing; }
    /// What paid for the skip of the last second; otherwise "free".
    const std::string& CurrencyId() const { return _currencyId; }
    void SetCurrencyId(std::string currencyId) { _currencyId = std::move(currencyId); }

    /// Books units of work. A quest that is complete already is not spared.
    Progress UpdateQuest(QuestType type, int amount);
    /// A day holds one quest of each type; a second is dropped.
    void AddQuest(const QuestData& quest, QuestTypeDataAsset& kind);
    /// Adds today's list.
    void SetQuests();
    void SelectQuest(const QuestData& quest);
    /// Selects the next quest, or ends the day's work.
    void CheckForQuest();
    void CompleteQuests();
    void SkipQuest(const std::string& currencyId);

    void ShowQuest(const QuestData& quest);
    void HideQuest();
    void TryInvokeQuestWillNotShow();

private:
    void RegisterInstance() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDayChanged(bool isDay);
    void OnProgressUpdate(float ratio, const QuestData& quest);

    void SetCurrentQuestState(bool state, float progress = 0);
    void SetSkipping(bool isSkipping);
    engine::Routine ResetCurrencyId();

    std::string _currencyId = "free";
    bool _questShowing = false;
};

}  // namespace game
