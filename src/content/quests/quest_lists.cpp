/*
 * Turns a table of work kinds and the day files into the assets that the quest controller reads.
 * QuestList loads the days of one prison and adds an asset for each row of the table; QuestKind
 * looks up a single row. Both go through KindAsset, so a kind is described in one place.
 * AddQuestController fetches the lists of both prisons and raises the flag for the current quest
 * through an invoker.
 */
#include "content/quests/quest_lists.h"

#include "content/art/icons.h"
#include "content/flags.h"
#include "content/templates/stealing.h"
#include "engine/data/asset_file.h"
#include "engine/data/enum_names.h"
#include "engine/engine.h"
#include "prison/stealing/steal_quest_data.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/core/quest_event_handler.h"

namespace content {
namespace {

using game::QuestDataAsset;
using game::QuestType;
using game::QuestTypeDataAsset;

struct Kind {
    QuestType type;
    /// In day lists, and of its camera show and tutorials.
    const char* id;
    const char* icon;
    /// It must also read well after a number.
    const char* description;
    /// After the number one.
    const char* descriptionForOne = "";
};

// Shared by the table's last row and by the quest that QuestList sets apart from the days, so that
// the two ids cannot drift apart.
constexpr char kBackToMine[] = "back_to_mine";

/// A new kind of work is a line here, and its id in the day lists. The first stands in for an unknown one.
constexpr Kind kKinds[] = {
    {QuestType::Mop, "mop", "broom", "Floor tiles to mop", "Floor tile to mop"},
    {QuestType::WashClothes, "laundry", "shirt", "Shirts to wash", "Shirt to wash"},
    {QuestType::IronClothes, "laundry_iron", "👔", "Shirts to iron", "Shirt to iron"},
    {QuestType::Food, "food", "food", "Meals to serve", "Meal to serve"},
    {QuestType::Mine, "mine", "ore", "Ore carts to fill", "Ore cart to fill"},
    {QuestType::Infirmary, "infirmary", "🩺", "Patients to heal", "Patient to heal"},
    {QuestType::Gym, "gym", "strength", "Workouts to run", "Workout to run"},
    {QuestType::StealCurrency, "steal", "money_bag", "Pockets to pick", "Pocket to pick"},
    {QuestType::None, kBackToMine, "pickaxe", "Back to your cell!"},
};

struct DaysFile {
    std::vector<game::DailyQuests> days;
    game::DailyQuests defaultDay;
    bool clamp = false;
    bool useRemote = false;

    // The strings are the keys in the day files, so renaming one here means renaming it in each
    // file.
    void Fields(engine::FieldList& f) {
        f("days", days);
        f("defaultDay", defaultDay);
        f("clamp", clamp);
        f("useRemote", useRemote);
    }
};

// The mop row, for example, gives the id "mop", a percentage, a magnifier and text slot 0. The row
// for None gives slot 1 and leaves the text for one empty.
QuestTypeDataAsset& KindAsset(const Kind& kind) {
    return engine::Assets::Define<QuestTypeDataAsset>(kind.id, [&](QuestTypeDataAsset& asset) {
        asset.questType = kind.type;
        asset.id = asset.remoteId = kind.id;
        asset.description = kind.description;
        asset.descriptionForOne = kind.descriptionForOne;
        asset.icon = icons::Get(kind.icon);
        asset.usePercentage = kind.type == QuestType::Mop;
        // Purses are everywhere, so there is no place to show.
        asset.useMagnifier = kind.type != QuestType::StealCurrency;
        // Without a bar, the text takes the card's middle.
        asset.textIndex = kind.type == QuestType::None ? 1 : 0;
    });
}

}  // namespace

QuestDataAsset& QuestList(std::string_view level) {
    return engine::Assets::Define<QuestDataAsset>(level, [&](QuestDataAsset& asset) {
        // The level is both the asset's name and the file's: "dig2" reads quests/dig2.json.
        auto file = engine::ReadAssetFile<DaysFile>(fmt::format("quests/{}.json", level));
        asset.dailyQuestsList = std::move(file.days);
        asset.defaultDailyQuests = std::move(file.defaultDay);
        asset.clamp = file.clamp;
        asset.useRemote = file.useRemote;

        for (const Kind& kind : kKinds) asset.questTypes.emplace_back(KindAsset(kind));
        // It must follow the loop, as front() needs a filled list; it takes the mop kind.
        asset.defaultQuest = asset.questTypes.front();
        asset.backToMineQuest.id = kBackToMine;
        asset.stealQuestData = Purses();
    });
}

QuestTypeDataAsset& QuestKind(QuestType type) {
    // None has a row too, so asking for it finds the way back to the cell; only a type without a
    // row throws.
    const auto kind = std::ranges::find(kKinds, type, &Kind::type);
    if (kind == std::end(kKinds))
        throw std::invalid_argument(fmt::format("No quest kind is {}.", engine::EnumName(type)));
    return KindAsset(*kind);
}

void AddQuestController(engine::SceneObject& object) {
    auto& controller = object.AddComponent<game::QuestController>();
    controller.dig1 = QuestList("dig");
    controller.dig2 = QuestList("dig2");
    controller.questEventHandler = object.AddComponent<game::QuestEventHandler>();
    // The reminder beside the quest card waits for this same flag, so the two strings must stay
    // equal.
    controller.currentQuestInvoker = flags::AddInvoker(object, "current_quest");
}

}  // namespace content
