#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace engine {

/// A colour in four bytes, as textures and vertex buffers hold it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
};

inline std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>((unit > 0.0f ? (unit < 1.0f ? unit : 1.0f) : 0.0f) * 255.0f + 0.5f);
}

inline Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
inline Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace engine
