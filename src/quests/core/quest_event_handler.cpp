/*
 * Turns the life of a quest into analytics events: shown on selection, started and milestones on
 * progress, complete at the end. Progress arrives on two static events, one from QuestItem and one
 * from PersistManager, and both meet in CallProgressEvent, which accepts the one source that
 * MeasureOf names for the quest type. _sentEventIdList remembers the milestones already sent and
 * is emptied by OnQuestSelect, which has to be called directly, since OnEnable does not subscribe
 * it.
 */
#include "quests/core/quest_event_handler.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <stdexcept>

#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/analytics/unique_event_manager.h"
#include "foundation/saving/persist_manager.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_item.h"

namespace game {
namespace {

// The tables must stay ascending for the binary search in CallProgressEvent, and their first step,
// 1, is the one that also sends the start event. Ratio10 is paired with the types counted in
// units, so its 20 means 20 pieces; the other two are read as percentages.
constexpr int Ratio10[] = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr int Ratio25[] = {1, 25, 50, 75, 100};
constexpr int Ratio50[] = {1, 50, 100};

std::string CurrencyId() { return QuestController::Instance()->CurrencyId(); }

/// quest_d4x3
std::string QuestId(const QuestData& quest) {
    return EventId::CombineWithSeparatorBase(EventId::Quest, EventId::GenerateDayCountId(quest.index + 1));
}

/// questD4X3
std::string QuestServiceId(const QuestData& quest) {
    std::string day = EventId::GenerateDayCountId(quest.index + 1);
    // toupper is undefined for negative char values, hence the unsigned char parameter.
    std::ranges::transform(day, day.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return EventId::Quest + day;
}

// Reports one moment twice, as an event and as a service event, each with its own form of the id.
void Send(const std::string& id, const std::string& subject, const std::string& serviceId, const char* moment) {
    const auto analytics = AnalyticsManager::Instance();
    analytics->SendEvent(EventId::Block(), id, subject, CurrencyId(), moment, false);
    analytics->SendServiceEvent(EventId::Block(), serviceId, EventId::Quest, CurrencyId(), moment);
}

void SendQuestEvent(const QuestData& quest, const char* moment) {
    Send(QuestId(quest), EventId::Quest, QuestServiceId(quest), moment);
}

}  // namespace

struct QuestEventHandler::Measure {
    std::string word;
    // Views one of the constant tables above, which last for the whole program, so the view stays
    // valid after MeasureOf returns.
    std::span<const int> milestones;
    Source source = Source::Room;
};

QuestEventHandler::Measure QuestEventHandler::MeasureOf(QuestType type) {
    switch (type) {
        // With no milestones, CallProgressEvent stops before it sends anything.
        case QuestType::None: return {};
        case QuestType::WashClothes: return {EventId::Clothes, Ratio10, Source::SavedRecord};
        case QuestType::Food: return {EventId::Food, Ratio10, Source::SavedRecord};
        case QuestType::Mop: return {EventId::Cleaning, Ratio25, Source::Room};
        case QuestType::IronClothes: return {EventId::Iron, Ratio10, Source::SavedRecord};
        case QuestType::StealCurrency: return {EventId::StealMoney, Ratio25, Source::SavedRecord};
        case QuestType::Mine: return {EventId::Mine, Ratio50, Source::Room};
        case QuestType::Infirmary: return {EventId::Infirmary, Ratio25, Source::Room};
        case QuestType::Gym: return {EventId::Gym, Ratio25, Source::Room};
    }
    throw std::out_of_range("questType is out of range");
}

void QuestEventHandler::OnQuestSelect(const QuestData& quest) {
    if (quest.questType != QuestType::None) {
        const std::string id = QuestId(quest), block = EventId::Block(), currency = CurrencyId();
        UniqueEventManager::Instance()->TrySendUniqueEvent(
            EventId::GenerateOneTimeEventId(id, EventId::Quest), block, id, EventId::Quest, currency, EventId::Show,
            block, QuestServiceId(quest), EventId::Quest, currency, EventId::Show);
    }
    // Done for None as well. Without it, a milestone with the same id would be held back in a
    // later quest.
    _sentEventIdList.clear();
}

void QuestEventHandler::OnEnable() {
    QuestItem::onQuestCompleted.Add(this, &QuestEventHandler::OnQuestCompleted);
    QuestItem::OnProgressUpdate.Add(this, &QuestEventHandler::OnProgressUpdateDefault);
    PersistManager::OnQuestPersistDataUpdated.Add(this, &QuestEventHandler::OnProgressUpdatePersist);
}

void QuestEventHandler::OnDisable() {
    QuestItem::onQuestCompleted.RemoveAll(this);
    QuestItem::OnProgressUpdate.RemoveAll(this);
    PersistManager::OnQuestPersistDataUpdated.RemoveAll(this);
}

void QuestEventHandler::OnQuestCompleted(const QuestData& quest) {
    // Completion is sent even while eventSendDisabled is set.
    if (quest.questType != QuestType::None) SendQuestEvent(quest, EventId::Complete);
}

void QuestEventHandler::CallProgressEvent(float ratio, const QuestData& quest, Source source) {
    // Returning before anything is recorded leaves a held-back milestone free to go out with a
    // later update.
    if (eventSendDisabled) return;
    const Measure measure = MeasureOf(quest.questType);
    // CustomerQuestItem raises the room event too. For types measured from the saved record this
    // drops it, so the same progress is not taken from both sources.
    if (measure.source != source) return;

    // Finds the first milestone above the value, so the one before it is the highest reached:
    // mopping at 0.6 gives 60, the search stops at 75, and 50 is sent. Steps jumped over on the
    // way are not sent. A value of 0 lies below the first step and ends at the next line.
    const auto next = std::ranges::upper_bound(measure.milestones, quest.GetIntegerProgressValue(ratio));
    if (next == measure.milestones.begin()) return;
    const int milestone = *std::prev(next);

    const std::string id = EventId::GenerateDayCountId(measure.word + EventId::SeparatorBase, milestone);
    if (std::ranges::count(_sentEventIdList, id) > 0) return;
    _sentEventIdList.push_back(id);

    if (milestone == 1) SendQuestEvent(quest, EventId::Start);
    Send(id, EventId::CombineWithSeparatorBase(measure.word, EventId::Quest),
         EventId::GenerateServiceDayCountId(measure.word, milestone), EventId::Complete);
}

}  // namespace game
