#pragma once

#include <optional>

#include "digging/blocks/block.h"
#include "engine/world/scene_object.h"

// The diggable rock of a tunnel.
//
//     SceneObject& slot = area.AddChild("Slot", {4, -2, 0});
//     game::Block& block = AddBlock(slot.AddChild("Block"), {.data = granite, .size = {1, 1.2f, 1}, .priority = 3});
namespace content {

struct BlockSpec {
    game::BlockData& data;
    /// A box around the object's origin.
    engine::Vector3 size;
    /// Where the mole strikes it: Top for a block that is dug downwards, BotCorner for one dug upwards.
    game::BlockHitType hitType = game::BlockHitType::Default;
    /// Of the blocks in reach, the player digs the highest.
    int priority = 0;
    /// Whether a wall may offer its popup before the block ahead of it is gone.
    bool canBeDestroyed = false;
    /// Where breaking it draws the player, if not onto the block.
    std::optional<engine::Vector3> snapPoint;
};

/// A block of the kind's look and health, which bursts into dust as it breaks. Its pieces are thrown away from its
/// parent's origin, so the object wants a parent of its own at the same place.
game::Block& AddBlock(engine::SceneObject& object, const BlockSpec& spec);

/// Breaking the block draws the player there, at his own height.
void SetSnapPoint(game::Block& block, engine::Vector3 position);

}  // namespace content
