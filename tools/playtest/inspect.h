#pragma once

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

/// Whether a label of the world reads a text that contains this part, whether it is on screen or not. The screen shows
/// no more than the labels read, so where none does, no visible text contains it.
bool AnyLabelReads(std::string_view part);

/// The component classes created so far, as a JSON object.
std::string CreatedTypes();

}  // namespace playtest
