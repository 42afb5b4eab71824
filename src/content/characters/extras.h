#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {
class AppearanceAttributeGroup;
class BaseNpc;
class NpcPrisoner;
}  // namespace game

/// People who are only there to be seen.
namespace content {

/// Gives a task NPC its agent, its model's holder and its looks. Its task cycle and actions are left to the caller.
void FurnishNpc(game::BaseNpc& npc, game::AppearanceAttributeGroup& looks, float speed);

/// An inmate who plays one clip for ever where the object stands.
game::NpcPrisoner& AddExtra(engine::SceneObject& object, std::string_view clip);

}  // namespace content
