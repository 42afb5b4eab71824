#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

/// Puts remote texts into a prompt's labels, one to one. Any other count leaves the authored texts, so that a list
/// meant for another layout cannot put lines in the wrong places.
void WritePromptTexts(const std::vector<std::string>& texts, const std::vector<engine::Ref<engine::Label>>& labels);

}  // namespace game
