#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class LockableImage;

/// The parts of the sign over a converter, which drives them.
class ConverterCanvas : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<LockableImage>> lockableImages;
    std::vector<engine::Ref<engine::Image>> fillImages;
    engine::Ref<engine::Label> capacityText;
};

}  // namespace game
