/*
 * Turns PNG or JPEG bytes into a texture, returning null at the first check that fails.
 */
#include "engine/render/image_decoder.h"

#include <stb/stb_image.h>

namespace engine {

TexturePtr DecodeImage(std::string_view bytes) {
    constexpr int kLongestSide = 4096;
    constexpr int kChannels = 4;
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return nullptr;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads the size alone, so an oversized picture is refused before memory is taken for its
    // pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return nullptr;
    if (width > kLongestSide || height > kLongestSide) return nullptr;

    stbi_set_flip_vertically_on_load(1);
    // Asking for four channels whatever the file holds makes each pixel match a Color32, which the
    // cast below relies on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
    if (!decoded) return nullptr;
    const auto* pixels = reinterpret_cast<const Color32*>(decoded.get());
    return std::make_shared<Texture>(width, height, std::vector<Color32>(pixels, pixels + width * height));
}

}  // namespace engine
