/*
 * Notes the first time that each thing happens in a run, from two sources that both end in Meet.
 * Listeners added in the constructor catch what the game announces, while Look, called after each
 * frame, finds what shows only in flags, the scene or the saved record. The static queries read
 * the instance that _current points to, which the constructor sets and the destructor clears.
 * Purchases are also counted by day, and there every one counts, not just the first.
 */
#include "encounters.h"

#include <cctype>
#include <cstdio>

#include "content/characters/mine_tools.h"
#include "engine/data/enum_names.h"
#include "engine/data/json_writer.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "idle/upgrades/upgrade_controller.h"
#include "inspect.h"
#include "minigames/daily_bank/daily_reward_controller.h"
#include "minigames/dice/room_dice_roller.h"
#include "minigames/fighter_collection/fight_collection_manager.h"
#include "platform/store/local_store.h"
#include "presentation/panels/experience_panel.h"
#include "quests/core/quest_item.h"
#include "shop/rewards/base_reward_item.h"

namespace playtest {
namespace {

using game::SceneType;

/// The store's log is read only this often.
constexpr int kFramesBetweenStoreLooks = 60;
// At 60 frames to the simulated second, this is ten looks a second.
constexpr int kFramesBetweenBadgeLooks = 6;

/// What each scene is to a player.
constexpr std::pair<SceneType, const char*> kRooms[] = {
    {SceneType::Dig, "prison"},      {SceneType::Dig2, "second_prison"},  {SceneType::Laundry, "laundry"},
    {SceneType::Food, "canteen"},    {SceneType::Infirmary, "infirmary"}, {SceneType::Gym, "gym"},
    {SceneType::Mine, "quest_mine"}, {SceneType::Quest, "training_yard"}, {SceneType::Slap, "slap_ring"},
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

// Null for a scene that is not in the table; Look then meets no room, though it still checks the
// flags.
const char* RoomOf(SceneType type) {
    for (const auto& [scene, room] : kRooms) {
        if (scene == type) return room;
    }
    return nullptr;
}

// Empty while no level is loaded. Both checks come before Instance() is used.
std::optional<SceneType> RunningScene() {
    if (!game::LevelReferences::HasInstance() || !game::SceneLoader::IsLevelLoaded()) return std::nullopt;
    return game::LevelReferences::Instance()->sceneType;
}

/// The experience badge shows more points than a level holds. The badge is looked for in the whole world only when
/// the one found before is gone, as such a search is too slow for every few frames.
bool IsBadgePastItsTop(engine::Ref<game::ExperiencePanel>& badge) {
    if (!badge) badge = engine::FindComponent<game::ExperiencePanel>(engine::Inactive::Include);
    // As hidden, it shows nothing.
    const engine::Ref<game::ExperiencePanel> panel = badge && badge->GetObject().ActiveInHierarchy() ? badge : nullptr;
    if (!panel || !panel->experienceText) return false;
    const std::string& text = panel->experienceText->Text();
    int shown = 0;
    int top = 0;
    // Both numbers must be read: "120/100" is past the top, "100/100" is not, and a text without
    // two numbers never is.
    return std::sscanf(text.c_str(), "%d/%d", &shown, &top) == 2 && shown > top;
}

/// Purchases that the store has been told were delivered in this run, as its log of calls has them.
int DeliveredPurchases() { return platform::LocalStore::Instance().calls.Count("Finish"); }

}  // namespace

// The callbacks capture this, so each event is kept with its listener id for the destructor to
// remove. A copied or moved object would leave them pointing at the old one, so the address must
// not change.
Encounters::Encounters() {
    _current = this;
    const auto listen = [this](auto& event, auto callback) { _listeners.emplace_back(&event, event.Add(callback)); };
    listen(game::RoomDiceRoller::OnDiceRollEnded, [this](bool) { Meet("dice"); });
    listen(game::DailyRewardController::OnClaimed, [this] { Meet("bank"); });
    listen(game::FightCollectionManager::OnRewardGranted, [this](int) { Meet("fighter_collection"); });
    listen(game::QuestItem::onQuestCompleted,
           [this](game::QuestData quest) { Meet("work_" + Lower(engine::EnumName(quest.questType))); });
    listen(game::UpgradeController::OnUpgraded, [this](game::UpgradeController& upgrade) {
        // The starter pickaxe is in the hands from the start: a level of it is an upgrade like any other.
        const std::string id = upgrade.UpgradeData() ? upgrade.UpgradeData()->baseIdContainer.UpgradeID() : "";
        // Other ids starting with "tool_" count as new tools. An upgrade without data has an empty
        // id and so counts as an ordinary upgrade.
        const bool isNewTool = id.starts_with("tool_") && id != content::mine_tools::kStarter;
        Meet(isNewTool ? "tool_bought" : "upgrade_bought");
        CountPurchase();
    });
    listen(game::BaseRewardItem::OnActionTriggered, [this](game::RewardItemAction action, game::BaseRewardItem& item) {
        // A claim is met twice, once for rewards in general and once under the item's own id; the
        // other actions leave no trace.
        if (action != game::RewardItemAction::Claimed) return;
        Meet("timed_reward");
        Meet("timed_reward_" + item.Id());
    });
}

// Listeners left behind would call into a destroyed object. _current is cleared only if it still
// points here, so that a newer instance stays readable when an older one goes.
Encounters::~Encounters() {
    for (const auto& [event, id] : _listeners) event->Remove(id);
    if (_current == this) _current = nullptr;
}

void Encounters::Look() {
    if (const std::optional<SceneType> scene = RunningScene()) {
        if (const char* room = RoomOf(*scene)) Meet(room);
        if (IsFlagHeld("mopping")) Meet("mop");
        if (IsFlagHeld("lock_picking")) Meet("escape_door");
        if (IsFlagHeld("escape_failed")) Meet("escape_failed");
        // The flag counts only in Dig2; held in another scene, it does not stand for the pipe.
        if (*scene == SceneType::Dig2 && IsFlagHeld("dig_transition")) Meet("second_prison_pipe");
    }
    if (game::PersistManager::HasInstance()) {
        const game::PersistData& record = game::PersistManager::Instance()->data;
        // These compare with the first value seen, not with zero, so progress already in a loaded
        // save is not taken for play. A record that starts with 3 fights meets nothing until the
        // count is no longer 3.
        MeetChange(_firstCounts, "slap_fight", record.slapSaveData.joinData.count);
        MeetChange(_firstCounts, "training", record.questSaveData.completeCount);
        MeetChange(_firstCounts, "share", record.sharedCount);
        MeetChange(_firstCounts, "skin_bought", static_cast<int64_t>(record.claimedSkinIds.size()));
        MeetChange(_firstTexts, "skin_worn", record.currentSkinId);
        const std::string& tool = record.currentEquippedToolId;
        // A tool must have been bought in this run first, so one already equipped in a loaded save
        // does not count by itself.
        if (_met.contains("tool_bought") && !tool.empty() && tool != content::mine_tools::kStarter &&
            tool != content::mine_tools::kGoldPickaxe)
            Meet("tool_equipped");
    }
    // The frame test comes first, so that the badge is looked for only on every sixth frame.
    if (_frames % kFramesBetweenBadgeLooks == 0 && IsBadgePastItsTop(_badge)) Meet("experience_past_top");
    // The increment stands in the last test, so both tests see the same frame number. Frame 0
    // passes, which takes the starting count of purchases at the first look; later looks compare
    // with it.
    if (_frames++ % kFramesBetweenStoreLooks == 0) MeetChange(_firstCounts, "store_purchase", DeliveredPurchases());
}

// Only the first call for a name has an effect, so callers may repeat it every frame. Without a
// PersistManager both days stay 0.
void Encounters::Meet(std::string_view what) {
    if (_met.contains(what)) return;
    Moment moment{.time = engine::Time::RealNow()};
    if (game::PersistManager::HasInstance()) {
        moment.day = game::PersistManager::Instance()->data.dayCount;
        moment.dayB = game::PersistManager::Instance()->data.dayCountB;
    }
    _met.emplace(std::string(what), moment);
}

// Does nothing without a PersistManager, as there is then no day to count under.
void Encounters::CountPurchase() {
    if (!game::PersistManager::HasInstance()) return;
    const game::PersistData& record = game::PersistManager::Instance()->data;
    ++_purchases[record.dayCountB > 0 ? fmt::format("B{}", record.dayCountB) : std::to_string(record.dayCount)];
}

std::string Encounters::PurchasesByDay() {
    engine::JsonWriter out;
    out.BeginObject();
    // The keys are ordered as text: "10" comes before "2", and the "B" days follow all the plain
    // numbers.
    for (const auto& [day, count] : _current ? _current->_purchases : std::map<std::string, int>()) {
        out.Key(day);
        out.Raw(std::to_string(count));
    }
    out.EndObject();
    return out.Take();
}

// type_identity_t keeps the value out of template deduction, so Value comes from the map alone and
// an int can be passed for an int64_t. The first value is never replaced, and Meet ignores every
// change after the first.
template <class Value>
void Encounters::MeetChange(Firsts<Value>& firsts, std::string_view what, const std::type_identity_t<Value>& value) {
    const auto first = firsts.find(what);
    if (first == firsts.end()) {
        firsts.emplace(std::string(what), value);
    } else if (first->second != value) {
        Meet(what);
    }
}

// False as well when there is no current instance.
bool Encounters::HasMet(std::string_view what) { return _current && _current->_met.contains(what); }

std::string Encounters::DescribeCurrent() {
    engine::JsonWriter out;
    out.BeginObject();
    for (const auto& [what, moment] : _current ? _current->_met : decltype(_met)()) {
        out.Key(what);
        // The doubled braces are literal ones, so an entry reads like
        // {"time":12.3,"day":2,"dayB":0}.
        out.Raw(fmt::format(R"({{"time":{:.1f},"day":{},"dayB":{}}})", moment.time, moment.day, moment.dayB));
    }
    out.EndObject();
    return out.Take();
}

}  // namespace playtest
