#include "banking.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_probe.h"
#include "minigames/daily_bank/daily_reward_container.h"
#include "minigames/daily_bank/daily_reward_ui_handler.h"
#include "presentation/ui/toggleable_panel.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

using game::DailyRewardContainer;

engine::Ref<game::DailyRewardUIHandler> Panel() { return FindFirst<game::DailyRewardUIHandler>(); }

engine::Ref<DailyRewardContainer> ReadyCard(const game::DailyRewardUIHandler& panel) {
    for (const auto& card : panel.Containers()) {
        if (card && card->State() == DailyRewardContainer::Ready) return card;
    }
    return {};
}

/// Taps the card's claim button, or draws the row sideways towards it; nothing while a window over the row would take
/// the drag.
std::optional<Move> Claim(const DailyRewardContainer& card, const game::DailyRewardUIHandler& panel) {
    engine::SceneObject& button = card.button->GetObject();
    if (engine::ui::TouchPointOf(button)) return Move{.tap = button};
    return DragTowards(panel.scrollRect->GetObject(), button, Scrolling::Sideways);
}

}  // namespace

std::optional<Move> Banking::Consider(const Sight& sight) {
    if (!sight.IsInPrison()) return std::nullopt;
    const auto panel = Panel();
    if (!panel) return std::nullopt;

    if (panel->panel && panel->panel->IsShowing()) {
        if (panel->IsClaiming()) return Move{};
        if (game::DailyRewardUIHandler::IsReady()) {
            if (const auto card = ReadyCard(*panel)) return Claim(*card, *panel);
        }
        if (const auto close = panel->exitButton; close && engine::ui::TouchPointOf(close->GetObject())) {
            return Move{.tap = close->GetObject()};
        }
        // Still coming up, unless a window over the row is what hides the way out: that is answered first.
        return IsUncovered(panel->scrollRect->GetObject()) ? std::optional<Move>(Move{}) : std::nullopt;
    }
    if (!game::DailyRewardUIHandler::IsReady()) return std::nullopt;
    if (const auto open = sight.Button("BankButtonFace")) return Move{.tap = open};
    return std::nullopt;
}

}  // namespace playtest
