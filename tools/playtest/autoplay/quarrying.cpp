#include "quarrying.h"

#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "idle/economy/world_resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"
#include "quests/quest_mine/mine_cart.h"
#include "quests/quest_mine/resource_container.h"
#include "sight.h"

namespace playtest {
namespace {

using engine::Ref;
using engine::Vector3;

/// Near enough to a rock's place to stand and swing.
constexpr float kAtRock = 0.4f;

/// Ore that has landed, and that nobody has picked up.
std::optional<Vector3> LooseOre(const Sight& sight) {
    std::vector<Vector3> places;
    for (const auto& ore : engine::FindComponents<game::WorldResourceItem>()) {
        if (!ore->CollectedOnce() && !ore->InteractDisabled()) places.push_back(ore->GetTransform().Position());
    }
    return sight.Nearest(places);
}

/// The nearest whole rock that no gang member is at.
Ref<game::ResourceContainer> RockToBreak(const Sight& sight) {
    Ref<game::ResourceContainer> nearest;
    for (const auto& rock : engine::FindComponents<game::ResourceContainer>()) {
        if (rock->IsDestroyed() || rock->InteractDisabled() || !rock->Characters().empty()) continue;
        if (!nearest || engine::Distance(rock->WorkerPosition(), sight.Position()) <
                            engine::Distance(nearest->WorkerPosition(), sight.Position()))
            nearest = rock;
    }
    return nearest;
}

}  // namespace

std::optional<Move> Quarrying::Consider(const Sight& sight) {
    if (!sight.Has("level_mine")) return std::nullopt;
    // With the work done, what lies on the pile is collected on the way out.
    if (sight.Quest() != game::QuestType::Mine) {
        const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency);
        return _walker.To(money.value_or(content::quest_mine_plan::kExit), sight);
    }

    const game::IdleStack& arms = *sight.Player().stacker;
    const Ref<game::MineCart> cart = engine::FindComponent<game::MineCart>();
    const Vector3 load = cart->storage->GetTransform().Position();
    if (arms.CurrentStackState() == game::StackStates::Full) return Move{.place = load};
    if (const auto ore = LooseOre(sight)) return Move{.place = *ore};
    if (const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency)) return _walker.To(*money, sight);
    if (const Ref<game::ResourceContainer> rock = RockToBreak(sight)) {
        // Standing still by it is what swings the pick.
        if (engine::Distance(sight.Position(), rock->WorkerPosition()) < kAtRock) return Move{};
        return Move{.place = rock->WorkerPosition()};
    }
    if (arms.ItemCount() > 0) return Move{.place = load};
    return Move{};
}

}  // namespace playtest
