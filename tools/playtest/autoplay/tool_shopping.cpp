/*
 * Picks one tool card per look and returns at most one tap towards it: open the shop, leaf to the
 * card, then equip or pay. Nothing is remembered between looks but the shop itself, so Choose
 * judges the cards anew before each tap and the target may change on the way. The shop has to be
 * found and built first, since Choose reads its panels.
 */
#include "tool_shopping.h"

#include <algorithm>

#include "engine/engine.h"
#include "idle/upgrades/upgrade_controller.h"
#include "shop/tools/iap_mine_tool_panel.h"
#include "shop/tools/mine_scroll_snapper_panel.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

using game::MineToolPanel;
using game::UpgradeActionState;

/// How much dearer than the next level of power a tool's level may be, since the tool digs all the harder.
constexpr float kMostOverPower = 2;

// Adds up the amounts whatever their currency; an upgrade without costs counts as 0.
float PriceOf(const game::UpgradeController& upgrade) {
    const auto costs = upgrade.Costs();
    if (!costs) return 0;
    float price = 0;
    for (const auto& cost : costs->values) price += cost.amount;
    return price;
}

/// The next level of power, or none when it is at its top.
std::optional<float> PowerPrice() {
    for (const auto& upgrade : FindAll<game::UpgradeController>(engine::Inactive::Include)) {
        if (upgrade->UpgradeData()->baseIdContainer.UpgradeID() != "player_power") continue;
        upgrade->LoadData();
        // The data is loaded before the costs are read, and an upgrade without costs is passed
        // over as if absent.
        if (upgrade->Costs()) return PriceOf(*upgrade);
    }
    return std::nullopt;
}

// With the next level of power at 100, a tool passes at 200 but not at 201. Once power has no
// price, no tool is too dear.
bool IsWorthIt(const MineToolPanel& card) {
    const std::optional<float> power = PowerPrice();
    return !power || PriceOf(*card.upgradeController) <= kMostOverPower * *power;
}

bool IsPaid(const MineToolPanel& card) { return dynamic_cast<const game::IAPMineToolPanel*>(&card) != nullptr; }

float Damage(MineToolPanel& card) {
    card.upgradeController->LoadData();
    return card.upgradeController->CurrentValue();
}

}  // namespace

engine::Ref<MineToolPanel> ToolShopping::Choose() const {
    std::vector<engine::Ref<MineToolPanel>> cards;
    for (const auto& card : _shop->toolPanels) {
        if (card && card->GetObject().ActiveSelf() && !IsPaid(*card)) cards.push_back(card);
    }
    const auto equipped = std::ranges::find_if(cards, [](const auto& card) { return card->IsSelected(); });
    // With no card selected this is 0, so an owned tool that does any damage beats empty hands.
    const float held = equipped == cards.end() ? 0 : Damage(**equipped);

    // A stronger tool that is owned already goes into the hands first.
    for (const auto& card : cards) {
        // The first stronger card wins, not the strongest: holding 10 with 12 and 20 owned, he may
        // take 12 now and 20 on a later look. A tool of equal damage never counts, or two such
        // tools would be swapped forever.
        if (game::IsOwnedState(card->GetUpgradeActionState()) && Damage(*card) > held) return card;
    }
    for (const auto& card : cards) {
        if (card->GetUpgradeActionState() == UpgradeActionState::Buy && card->CanBuyWithCurrency() &&
            IsWorthIt(*card)) {
            return card;
        }
    }
    if (equipped != cards.end() && (*equipped)->GetUpgradeActionState() == UpgradeActionState::Upgrade &&
        (*equipped)->CanBuyWithCurrency() && IsWorthIt(**equipped)) {
        return *equipped;
    }
    return nullptr;
}

std::optional<Move> ToolShopping::Consider(const Sight& sight) {
    if (!sight.IsInPrison() || !sight.Has("dig_tutorial_done") || sight.Has("in_mine") || sight.Has("mopping")) {
        return std::nullopt;
    }
    if (!_shop) {
        const auto shops = FindAll<game::MineToolUpgradePanelController>(engine::Inactive::Include);
        if (shops.empty()) return std::nullopt;
        _shop = shops.front();
    }
    if (!_shop || !_shop->IsBuilt()) return std::nullopt;

    const engine::Ref<MineToolPanel> target = Choose();
    if (!target) return std::nullopt;
    // The target is chosen before this, so the shop is opened only when there is a card to act on.
    if (!_shop->IsShowing()) {
        const auto open = sight.Button("ToolButtonFace");
        return open ? std::optional<Move>(Move{.tap = open}) : std::nullopt;
    }

    const engine::Ref<MineToolPanel> current = _shop->CurrentPanel();
    if (current != target) {
        const bool isRight = !current || target->panel->index > current->panel->index;
        const auto arrow = sight.Button(isRight ? "ToolsRight" : "ToolsLeft");
        return arrow ? std::optional<Move>(Move{.tap = arrow}) : std::nullopt;
    }
    // Choose returns a selected card only to upgrade it, so ToolCost serves both buying and
    // upgrading.
    const bool isEquip = game::IsOwnedState(target->GetUpgradeActionState()) && !target->IsSelected();
    const auto button = sight.Button(isEquip ? "EquipTool" : "ToolCost");
    return button ? std::optional<Move>(Move{.tap = button}) : std::nullopt;
}

}  // namespace playtest
