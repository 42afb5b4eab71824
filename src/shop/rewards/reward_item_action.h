#pragma once

namespace game {

/// What a timed reward item does, in the order of a claim.
enum class RewardItemAction { Show, Hide, ClaimPreStart, ClaimStart, Claimed };

}  // namespace game
