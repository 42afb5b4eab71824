#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// The picture in a PNG or JPEG file's bytes. Null for anything else, and for one over 4096 pixels on a side.
TexturePtr DecodeImage(std::string_view bytes);

}  // namespace engine
