#include "engine/render/texture.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace engine {

Texture::Texture(int width, int height, Color32 fill)
    : Texture(width, height, std::vector<Color32>(std::max(width, 0) * std::max(height, 0), fill)) {}

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
    if (width <= 0 || height <= 0 || std::ssize(_pixels) != width * height) {
        throw std::invalid_argument("A texture needs a positive size and width x height pixels");
    }
}

std::span<const Color32> Texture::Pixels() const {
    if (_waitingEdits.empty()) return _pixels;
    for (const auto& paint : std::exchange(_waitingEdits, {})) paint(_pixels);
    return _pixels;
}

std::span<Color32> Texture::EditPixels() {
    Pixels();
    ++_revision;
    return _pixels;
}

void Texture::PaintLater(std::function<void(std::span<Color32>)> paint) {
    ++_revision;
    _waitingEdits.push_back(std::move(paint));
}

bool Texture::SavePng(const std::string& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
    };
    stbi_flip_vertically_on_write(1);
    const bool encoded = stbi_write_png_to_func(write, &out, _width, _height, 4, Pixels().data(), _width * 4) != 0;
    out.close();
    if (encoded && out) return true;
    Log::Error("Cannot write the picture {}", file);
    return false;
}

Rect Sprite::UvRect() const { return {rect.min / texture->Size(), rect.max / texture->Size()}; }

SpritePtr MakeSprite(TexturePtr texture, Sprite::Border border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->rect = {Vector2(0.0f), texture->Size()};
    sprite->border = border;
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
