#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/world/routine.h"

namespace engine {
class Label;
}

namespace game::TextLabelExtensions {

/// Clears the label and types the text into it, waiting `typingSpeed` seconds after each character.
engine::Routine TypeWriter(engine::Ref<engine::Label> label, std::string fullText, float typingSpeed = 0.05f);

}  // namespace game::TextLabelExtensions
