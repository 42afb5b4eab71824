#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"

/// Square icons with the same dark rim, all in the interface's atlas. Labels show them inline as `<icon=gold>`.
namespace content::icons {

/// An icon by its name in icons.cpp, or by any single emoji, such as "🐀". Throws for anything else.
engine::SpritePtr Get(std::string_view name);
/// The same, with none for an unknown name.
engine::SpritePtr Find(std::string_view name);

std::vector<std::string_view> Names();

}  // namespace content::icons
