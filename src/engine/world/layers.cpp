/*
 * Hands out layer numbers by name from one table of 32 and builds bit masks from them.
 */
#include "engine/world/layers.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names{"Default"};
    return names;
}

}  // namespace

int Layers::Named(std::string_view name) {
    for (int layer = 0; layer < kCount; ++layer) {
        // Names fill the table from the front without gaps, so an empty slot means the name is
        // new.
        if (Names()[layer].empty()) Names()[layer] = name;
        if (Names()[layer] == name) return layer;
    }
    throw std::length_error("all 32 layers are taken; there is no room for \"" + std::string(name) + '"');
}

const std::string& Layers::NameOf(int layer) { return Names().at(layer); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // With "Water" on layer 1, {"Default", "Water"} gives 1 | 2 = 3.
    for (std::string_view name : names) mask.bits |= 1u << Layers::Named(name);
    return mask;
}

}  // namespace engine
