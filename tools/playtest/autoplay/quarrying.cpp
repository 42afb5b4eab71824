#include "quarrying.h"

#include <limits>

#include "content/economy/currencies.h"
#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "engine/engine.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"
#include "idle/economy/world_resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"
#include "quests/quest_mine/mine_cart.h"
#include "quests/quest_mine/resource_container.h"
#include "quests/quest_mine/resource_hit_controller.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

namespace plan = content::quest_mine_plan;
using engine::Ref;
using engine::Vector3;
using game::ResourceContainer;
using game::WorldResourceItem;

/// How long a piece of ore may take to reach before it is left for later.
constexpr double kOrePatience = 6;
constexpr double kOreLeftAlone = 20;

bool IsWhole(const ResourceContainer& rock) {
    return rock.GetObject().ActiveInHierarchy() && !rock.IsDestroyed() && !rock.WillDestroy();
}

/// What the tutorial's arrow points at, while it shows.
Ref<engine::Transform> Arrowed() {
    if (!game::Onboarding::HasInstance()) return {};
    const auto& arrow = game::Onboarding::Instance()->items->showArrow;
    if (!arrow || !arrow->activityItem->ActiveInHierarchy()) return {};
    return arrow->target;
}

/// The nearest whole rock, one that no worker has taken if there is one.
Ref<ResourceContainer> RockToBreak(const Sight& sight) {
    const Ref<engine::Transform> arrowed = Arrowed();
    Ref<ResourceContainer> choice;
    float best = std::numeric_limits<float>::max();
    for (const auto& rock : FindAll<ResourceContainer>()) {
        if (!IsWhole(*rock)) continue;
        if (arrowed && &rock->GetTransform() == arrowed.Get()) return rock;
        const float taken = rock->Characters().empty() ? 0 : 100;
        const float distance = engine::Distance(rock->GetTransform().Position(), sight.Position()) + taken;
        if (distance < best) {
            best = distance;
            choice = rock;
        }
    }
    return choice;
}

/// Some whole rock is within the pick's reach, and it swings.
bool IsSwinging(const Sight& sight) {
    const auto reach = sight.Player().GetComponentInChildren<game::ResourceHitController>();
    return reach && reach->CanAct();
}

/// Ore that lies about the rocks, for whoever walks onto it.
std::vector<Ref<WorldResourceItem>> LyingOre() {
    std::vector<Ref<engine::Transform>> grounds;
    for (const auto& rock : FindAll<ResourceContainer>()) grounds.push_back(rock->parentTransform);
    std::vector<Ref<WorldResourceItem>> ore;
    for (const auto& item : FindAll<WorldResourceItem>()) {
        if (!item->CanCollect() || !item->GetObject().ActiveInHierarchy()) continue;
        if (std::ranges::find(grounds, item->GetTransform().Parent()) != grounds.end()) ore.push_back(item);
    }
    return ore;
}

}  // namespace

std::optional<Move> Quarrying::Consider(const Sight& sight) {
    if (!sight.Has("level_mine")) return std::nullopt;
    const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency);
    if (sight.Quest() != game::QuestType::Mine) return _walker.To(money.value_or(plan::kExit), sight);

    const game::IdleStack& arms = *sight.Player().stacker;
    const bool isFull = arms.CurrentStackState() == game::StackStates::Full;
    const bool isEmpty = arms.CurrentStackState() == game::StackStates::Empty;
    // Until the tutorial is over, the cart takes only full hands.
    const bool mayUnload = isFull || (!isEmpty && sight.Has("mine_tutorial_done"));
    const Ref<game::MineCart> cart = FindFirst<game::MineCart>();
    const auto toCart = [&] { return _walker.To(cart->storage->GetTransform().Position(), sight); };
    if (isFull && cart) return toCart();

    // A rock is broken where it stands: the pick swings while the player stands still by it.
    if (_rock && IsWhole(*_rock)) {
        if (IsSwinging(sight)) return Move{};
        return _walker.To(_rock->GetTransform().Position(), sight);
    }
    _rock = {};

    // Its ore is gathered by walking onto it.
    const double now = sight.Now();
    std::erase_if(_outOfReach, [now](const auto& each) { return each.second < now; });
    if (_ore && (!_ore->CanCollect() || now > _oreSince + kOrePatience)) {
        if (_ore->CanCollect()) _outOfReach[_ore.Get()] = now + kOreLeftAlone;
        _ore = {};
    }
    if (!_ore) {
        std::vector<Ref<WorldResourceItem>> ore = LyingOre();
        std::erase_if(ore, [this](const Ref<WorldResourceItem>& each) { return _outOfReach.contains(each.Get()); });
        if (!ore.empty()) {
            _ore = std::ranges::min(ore, {}, [&](const Ref<WorldResourceItem>& each) {
                return engine::SqrDistance(each->GetTransform().Position(), sight.Position());
            });
            _oreSince = now;
        }
    }
    if (_ore) return Move{.place = _ore->GetTransform().Position()};

    if (money && !isFull) return _walker.To(*money, sight);
    if ((_rock = RockToBreak(sight))) return _walker.To(_rock->GetTransform().Position(), sight);
    if (mayUnload && cart) return toCart();
    return Move{};
}

}  // namespace playtest
