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

constexpr float kLongestSwipe = 240;

engine::Ref<game::DailyRewardUIHandler> Panel() {
    const auto found = FindAll<game::DailyRewardUIHandler>();
    return found.empty() ? engine::Ref<game::DailyRewardUIHandler>() : found.front();
}

engine::Ref<DailyRewardContainer> ReadyCard(const game::DailyRewardUIHandler& panel) {
    for (const auto& card : panel.Containers()) {
        if (card && card->State() == DailyRewardContainer::Ready) return card;
    }
    return {};
}

/// Taps the card's claim button, or draws the row sideways towards it.
Move Claim(const DailyRewardContainer& card, const game::DailyRewardUIHandler& panel) {
    engine::SceneObject& button = card.button->GetObject();
    if (engine::ui::TouchPointOf(button)) return {.tap = button};

    const engine::Vector2 middle = engine::ui::ScreenPointOf(panel.scrollRect->GetObject());
    const float way = engine::Clamp(middle.x - engine::ui::ScreenPointOf(button).x, -kLongestSwipe, kLongestSwipe);
    return {.swipe = Move::Swipe{middle, middle + engine::Vector2(way, 0)}};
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
        return Move{};
    }
    if (!game::DailyRewardUIHandler::IsReady()) return std::nullopt;
    if (const auto open = sight.Button("BankButtonFace")) return Move{.tap = open};
    return std::nullopt;
}

}  // namespace playtest
