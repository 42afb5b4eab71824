/*
 * Runs the day's quests from the saved record: a new day fills it from the authored list, and the
 * first incomplete entry is the current quest. Completing or skipping a quest leads to
 * CheckForQuest, which shows the next one or, when none is left, clears the record and tries to
 * start the night. Listeners such as the quest card learn of each step through static events.
 * Since the record is saved, OnDayChanged can pick up at the point where an earlier session
 * stopped.
 */
#include "quests/core/quest_controller.h"

#include "digging/level/level_data_helper.h"
#include "digging/level/prison_level_controller.h"
#include "engine/data/enum_names.h"
#include "firstplay/onboarding/onboarding.h"
#include "foundation/analytics/event_id.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "quests/core/quest_data_asset.h"
#include "quests/core/quest_event_handler.h"
#include "quests/core/quest_item.h"
#include "quests/core/quest_skip_controller.h"

namespace game {
namespace {

/// Long enough for the events of a skip to carry its currency.
constexpr float kSkipCurrencyDuration = 1;

// The enumerator's name is the key in the save, so renaming a quest type would cut it off from its
// saved entry.
std::string KeyOf(QuestType type) { return std::string(engine::EnumName(type)); }
auto& SavedQuests() { return PersistManager::Instance()->Questdata(); }

/// Night falls only in the prison itself; from a work room, it waits for the player's return.
void TryStartNight() {
    if (!LevelDataHelper::CurrentLevelData().digLevelOnly) return;
    DayCycleManager::Instance()->StartDayRoutine(false, false, DayCycleManager::kDefaultDuration);
}

}  // namespace

// Returns a copy, so changes to it do not reach the save; UpdateQuest is the way to write
// progress.
std::optional<QuestData> QuestController::GetAvailableQuest() {
    for (const auto& [key, quest] : SavedQuests()) {
        if (!quest.isComplete) return quest;
    }
    return {};
}

std::optional<std::pair<bool, QuestData>> QuestController::GetQuestWithType(QuestType type) {
    for (const auto& [key, quest] : SavedQuests()) {
        if (quest.questType == type) return std::pair(quest.isComplete, quest);
    }
    return {};
}

int QuestController::GetQuestCount() { return static_cast<int>(SavedQuests().size()); }

QuestDataAsset& QuestController::questDataAsset() const {
    return LevelExtensions::IsUnlocked(SceneType::Dig2) ? *dig2 : *dig1;
}

std::optional<std::string> QuestController::GetCurrentQuestId() const {
    const auto quest = GetAvailableQuest();
    return quest ? questDataAsset().GetQuestId(quest->questType) : std::nullopt;
}

engine::Ref<QuestTypeDataAsset> QuestController::GetQuestData(QuestType type) const {
    return questDataAsset().GetQuestData(type);
}

engine::Ref<QuestTypeDataAsset> QuestController::GetQuestData(std::string_view remoteId) const {
    return questDataAsset().GetQuestData(remoteId);
}

std::optional<QuestReferences> QuestController::GetQuestReferences(QuestType type) const {
    return questDataAsset().GetQuestReference(type);
}

const QuestReferences& QuestController::GetRoomQuest() const { return questDataAsset().backToMineQuest; }

QuestController::Progress QuestController::UpdateQuest(QuestType type, int amount) {
    const QuestData* saved = SavedQuests().Find(KeyOf(type));
    // A type that is not in today's record reports full progress but not completion, and nothing
    // is saved.
    if (!saved) return {.completed = false, .progress = 1};

    QuestData quest = *saved;
    quest.UpdateProgression(amount);
    PersistManager::Instance()->UpdateQuestData(KeyOf(type), quest);
    return {quest.isComplete, quest.progresion};
}

void QuestController::AddQuest(const QuestData& quest, QuestTypeDataAsset& kind) {
    const std::string key = KeyOf(quest.questType);
    if (SavedQuests().contains(key)) return;

    // The last field is the number of quests saved before this one, which gives the order: 0 for
    // the first, 1 for the second. It is counted afresh here, whatever the passed quest holds.
    PersistManager::Instance()->AddQuestData(
        key, {quest.questType, quest.moneyReward, quest.expReward, quest.count, quest.isComplete, GetQuestCount()});
    onQuestAdded.Raise(kind);
}

void QuestController::SetQuests() {
    for (const QuestReferences& entry : questDataAsset().GetDailyQuests().quests) {
        // Each id in the list has to resolve to a kind, as the result is dereferenced unchecked.
        QuestTypeDataAsset& kind = *entry.QuestData();
        AddQuest({kind.questType, entry.moneyReward, entry.expReward, entry.count, false, GetQuestCount()}, kind);
    }
}

void QuestController::SelectQuest(const QuestData& quest) {
    const bool isQuest = quest.questType != QuestType::None;
    // A quest of type None switches the state off, with progress 0.
    SetCurrentQuestState(isQuest, isQuest ? quest.progresion : 0);
    onQuestSelected.Raise(quest);
    questEventHandler->OnQuestSelect(quest);
}

void QuestController::CheckForQuest() {
    if (const auto quest = GetAvailableQuest()) {
        ShowQuest(*quest);
    } else {
        CompleteQuests();
    }
}

void QuestController::CompleteQuests() {
    PersistManager::Instance()->ClearQuestData();
    SetCurrentQuestState(false);
    // Reset before the event, so that its listeners already find no quest showing.
    _questShowing = false;
    OnDailyQuestsCompleted.Raise();
    TryStartNight();
    // OnDayChanged reads this flag: with no quest open, it tries the night again rather than hand
    // out a new list.
    PersistManager::Instance()->SetIsGonnaBeNight(true);
}

void QuestController::SkipQuest(const std::string& currencyId) {
    auto quest = GetAvailableQuest();
    if (!quest) return;

    if (Onboarding::HasInstance()) Onboarding::Instance()->HideArrows();
    _currencyId = currencyId;
    StartRoutine(ResetCurrencyId());

    // The flags are up during both the booking and the event, so that handlers of either can tell
    // a skip from real work.
    SetSkipping(true);
    // Books the quest's whole count, regardless of the units already done.
    UpdateQuest(quest->questType, quest->count);
    SetCurrentQuestState(false);
    // UpdateQuest changed the saved record, not this copy, so the copy is brought to the finished
    // state by hand for the listeners.
    quest->isComplete = true;
    quest->progresion = 1;
    onQuestSkipped.Raise(*quest, currencyId);
    SetSkipping(false);

    // The quest's own room may not be loaded, and then nobody else moves the day on.
    CheckForQuest();
}

void QuestController::ShowQuest(const QuestData& quest) {
    _questShowing = true;
    SelectQuest(quest);
}

void QuestController::HideQuest() {
    // The exchange lets a second call pass without raising the event again.
    if (std::exchange(_questShowing, false)) onQuestHided.Raise();
}

void QuestController::TryInvokeQuestWillNotShow() {
    if (!_questShowing) onQuestWillNotShow.Raise();
}

void QuestController::RegisterInstance() {
    // Comes first, so that whoever hears OnInitialized can already reach the instance.
    Singleton::RegisterInstance();
    _questShowing = false;
    OnInitialized.Raise();
}

void QuestController::OnEnable() {
    DayCycleManager::onDayChanged.Add(this, &QuestController::OnDayChanged);
    QuestItem::onQuestCompleted.Add(this, &QuestController::CheckForQuest);
    QuestItem::OnProgressUpdate.Add(this, &QuestController::OnProgressUpdate);
    PrisonLevelController::onRoomTypeChanged.Add(this, &QuestController::TryInvokeQuestWillNotShow);
    QuestSkipController::OnQuestSkipped.Add(this, &QuestController::SkipQuest);
}

void QuestController::OnDisable() {
    DayCycleManager::onDayChanged.RemoveAll(this);
    QuestItem::onQuestCompleted.RemoveAll(this);
    QuestItem::OnProgressUpdate.RemoveAll(this);
    PrisonLevelController::onRoomTypeChanged.RemoveAll(this);
    QuestSkipController::OnQuestSkipped.RemoveAll(this);
}

// Four cases by day, in this order: an open quest is resumed, a pending night is tried again, a
// record whose quests are all complete is closed, and an empty record gets a new list.
void QuestController::OnDayChanged(bool isDay) {
    if (!isDay) return;

    if (const auto quest = GetAvailableQuest()) {
        for (const QuestReferences& entry : questDataAsset().GetDailyQuests().quests) {
            // AddQuest announces new entries only, so a resumed day repeats the announcement for
            // the whole list, finished quests included.
            onQuestAdded.Raise(*entry.QuestData());
        }
        ShowQuest(*quest);
    } else if (PersistManager::Instance()->IsGonnaBeNight()) {
        TryStartNight();
    } else if (GetQuestCount() > 0) {
        // The game was killed between saving the day's last unit and saving the day's end.
        CompleteQuests();
    } else {
        SetQuests();
        // An empty daily list leaves nothing to show, and the day then goes on without a quest.
        if (const auto first = GetAvailableQuest()) ShowQuest(*first);
    }
}

void QuestController::OnProgressUpdate(float ratio, const QuestData&) { SetCurrentQuestState(true, ratio); }

void QuestController::SetCurrentQuestState(bool state, float progress) {
    if (currentQuestInvoker) currentQuestInvoker->SetActiveState(state, progress);
}

void QuestController::SetSkipping(bool isSkipping) {
    // Both flags move together: one mutes the event handler's sending, the other tells the rest of
    // the game that a skip is in progress.
    questEventHandler->eventSendDisabled = QuestRewardDisabled = isSkipping;
}

engine::Routine QuestController::ResetCurrencyId() {
    co_await engine::Seconds(kSkipCurrencyDuration);
    // Back to the default a second after the skip, so that later events do not carry its currency.
    _currencyId = EventId::Free;
}

}  // namespace game
