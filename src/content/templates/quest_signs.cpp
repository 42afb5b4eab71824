/*
 * Builds quest signs and the counters behind them. AddCustomerQuest puts the counter and its sign
 * on one object with the same quest type, and enters the counter in the level's references.
 */
#include "content/templates/quest_signs.h"

#include "content/flags.h"
#include "content/scenes/level.h"
#include "content/screens/bars.h"
#include "content/templates/carrying.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "quests/core/quest_item.h"

namespace content {

void FurnishQuestSign(game::QuestItemCanvas& sign, game::QuestType type, float unitsPerMetre) {
    namespace align = kit::align;
    engine::SceneObject& face = AddBillboard(sign.GetObject(), "Sign", engine::kZero);
    // The sign component stays on its own active object, and just this child, its content, starts
    // hidden.
    face.SetActive(false);
    // At 90 units per metre the 250 wide board measures about 2.8 m, at 60 about 4.2 m.
    const auto board = kit::Pill(kit::WorldCanvas(face, "Canvas", {0, 0}, unitsPerMetre), "Board").Size(250, 76);

    sign.type = type;
    sign.content = face;
    sign.questHolder = board;
    sign.questText = kit::Text(board, "Text", "", kit::kBody).Width(210).At(align::kTop, {0, -kit::kSmall});
    sign.fillBarController = bars::Bar(board, "Bar", palette::kGreen, {196, 22}).At(align::kBottom, {0, 12});
    sign.fillBarController->SetFillAmount(0);
    sign.questCompleteHolder = kit::Icon(board, "check", 64).At(align::kRight, {30, 0}).Hidden();

    // Nightfall hides the sign, but daybreak doesn't bring it back: that is left to the quest.
    game::DayCycleManager::onDayChanged.AddAuthored(&sign, [&sign](bool isDay) {
        if (!isDay) sign.SetActivity(false);
    });
}

game::CustomerQuestItem& AddCustomerQuest(Level& level, engine::SceneObject& object, game::QuestType type,
                                          std::string_view flag, float unitsPerMetre) {
    auto& item = object.AddComponent<game::CustomerQuestItem>();
    item.type = type;
    item.gameStateInvoker = flags::AddInvoker(object, flag);
    level.references.questItems.emplace_back(item);
    FurnishQuestSign(object.AddComponent<game::CustomerQuestCanvas>(), type, unitsPerMetre);
    return item;
}

}  // namespace content
