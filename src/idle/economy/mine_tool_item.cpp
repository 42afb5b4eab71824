/*
 * Answers how a tool is wielded and swung, and reports its upgrades to analytics.
 */
#include "idle/economy/mine_tool_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/levels/level_extensions.h"

namespace game {

bool MineToolItem::IsDualWielding() const {
    if (equipmentType == MineToolType::DualWielding) return true;
    // The scene counts only if the flag is set.
    return dualWieldingOnLevel && LevelExtensions::IsUnlocked(dualWieldingScene);
}

const MineAnimationPair* MineToolItem::GetPair(LookDirection direction, bool onLadder) const {
    // On a ladder the direction is ignored, so the result is never null.
    if (onLadder) return &ladderAnim;
    const auto found = std::ranges::find(pairs, direction, &MineAnimationPair::direction);
    // Points into `pairs`, so it is valid only until that vector changes.
    return found == pairs.end() ? nullptr : &*found;
}

void MineToolItem::SendEvent(int level) const {
    // Rarity is reported from 1: rarity 0 at level 3 sends "pickaxe_1x3".
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), fmt::format("pickaxe_{}x{}", rarity + 1, level),
                                            EventId::PickaxeUpgrade, EventId::Money, EventId::Complete, true);
}

}  // namespace game
