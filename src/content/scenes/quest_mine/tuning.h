#pragma once

#include "engine/data/json.h"
#include "quests/quest_mine/quest_mine_data.h"

namespace content {

/// The quarry's rocks, cart and swings, from assets/quest_mine.json. The remote configuration may replace each of them.
struct QuestMineTuning {
    /// Every rock of the cave is of this kind.
    game::ResourceContainerData rock;
    game::MineCartData cart;
    game::ResourceHitSetting playerHit;
    /// A gang worker's swing. Its fixed capacity is the load that it carries to the cart.
    game::ResourceHitSetting workerHit;
    /// How far the player's hands reach for ore on the ground.
    float playerGather = 1.6f;

    void Fields(engine::FieldList& f) {
        f("rock", rock);
        f("cart", cart);
        f("playerHit", playerHit);
        f("workerHit", workerHit);
        f("playerGather", playerGather);
    }
};

/// Read once. It throws for a bad file, and for a rock, cart or swing that could never work.
const QuestMineTuning& QuestMineTuningFile();

}  // namespace content
