#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/scene_object.h"

// Looking at the running game. Nothing here changes it.
namespace playtest {

/// The objects with this name, or whose path ends in it. Active ones come first.
std::vector<engine::Ref<engine::SceneObject>> FindObjects(std::string_view name);

/// The player's character, while a level has one.
engine::Ref<engine::SceneObject> FindPlayer();

/// An object and all below it with their components, a line for each.
std::string DescribeTree(const engine::SceneObject& root);

/// Whether the game holds the flag.
bool IsFlagHeld(std::string_view flag);

/// The whole state as a JSON object.
std::string State();
/// One member of the state as JSON; empty when there is no such member.
std::string StateMember(std::string_view name);

/// Whether a member of the state contains the text, as a condition asks it, where that can be told without reading the
/// member whole: the texts when no label reads it, the buttons when no button's path holds it, the flags and what was
/// met always. None where it cannot.
std::optional<bool> MemberContains(std::string_view member, std::string_view text);

/// The component classes created so far, as a JSON object.
std::string CreatedTypes();

}  // namespace playtest
