#pragma once

#include <string>

namespace game {

struct GiveawayCollection;

/// What the remote giveaways give this player.
namespace ProductGiveawayHandler {

/// Null unless the giveaways are on and name this player.
const GiveawayCollection* GetGiveawayCollection();
/// Whether this player's giveaway names the full product id.
bool IsProductClaimed(const std::string& productId);
/// Whether the products that earlier giveaways put in the saved list still count.
bool CanLoadSave();

}  // namespace ProductGiveawayHandler
}  // namespace game
