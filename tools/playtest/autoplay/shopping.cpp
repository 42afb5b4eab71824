#include "shopping.h"

#include <limits>
#include <map>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_probe.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/upgrades/upgrade_panel.h"
#include "idle/views/character_upgrade_view.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/widgets/scroll_rect_scroller.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

using game::CharacterUpgradeView;

/// How many times the price of a minor comfort an upgrade is worth.
float Worth(const std::string& id) {
    static const std::map<std::string, float> kWorth = {
        {"player_power", 5}, {"player_mine_speed", 4}, {"player_stamina", 2}, {"player_capacity", 2}};
    if (id.starts_with("tool_")) return 5;
    const auto entry = kWorth.find(id);
    return entry == kWorth.end() ? 1 : entry->second;
}

/// The lower, the better the buy.
float Dearness(const game::UpgradeController& upgrade) {
    const game::BaseValueContainer costs = upgrade.Costs().value();
    float price = 0;
    for (const auto& cost : costs.values) price += cost.amount;
    return price / Worth(upgrade.UpgradeData()->baseIdContainer.UpgradeID());
}

/// The best buy that can be paid for, unless it is better to save up.
engine::Ref<CharacterUpgradeView> Choose(const game::UpgradePanel& panel) {
    constexpr float kMostOverTheBest = 1.5f;
    engine::Ref<CharacterUpgradeView> choice;
    float best = std::numeric_limits<float>::max();
    float chosen = best;
    for (const auto& row : panel.upgradeViews) {
        const game::UpgradeController& upgrade = *row->upgradeController;
        if (!row->GetObject().ActiveSelf() || !upgrade.Costs()) continue;
        const float dearness = Dearness(upgrade);
        if (upgrade.UpgradeData()->baseIdContainer.UpgradeID() == "player_power") best = dearness;
        if (!upgrade.CanBuy() || dearness >= chosen) continue;
        choice = row;
        chosen = dearness;
    }
    return chosen / kMostOverTheBest <= best ? choice : nullptr;
}

/// Taps the row's price, or first drags the list towards it; nothing while a window over the list would take the drag.
std::optional<Move> Buy(const CharacterUpgradeView& row, const game::UpgradePanel& panel) {
    engine::SceneObject& button = row.buyButton->button->GetObject();
    if (engine::ui::TouchPointOf(button)) return Move{.tap = button};
    return DragTowards(panel.scroller->scrollRect->GetObject(), button, Scrolling::Vertical);
}

}  // namespace

std::optional<Move> Shopping::Consider(const Sight& sight) {
    if (!sight.IsInPrison() || sight.Has("in_mine") || sight.Has("mopping")) return std::nullopt;
    if (!_panel) _panel = FindAll<game::UpgradePanel>(engine::Inactive::Include).at(0);
    const engine::Ref<CharacterUpgradeView> row = Choose(*_panel);
    if (!row) return std::nullopt;

    if (engine::ui::TouchPointOf(_panel->scroller->scrollRect->GetObject())) return Buy(*row, *_panel);
    if (const auto open = sight.Button("UpgradeButtonFace")) return Move{.tap = open};
    return std::nullopt;
}

}  // namespace playtest
