#pragma once

#include <span>

#include "engine/ui/image.h"
#include "foundation/core/singleton.h"

namespace game {

/// Drains the colour from images, and gives it back.
class GrayscaleSetter : public KelvoStudio::Singleton<GrayscaleSetter> {
public:
    // Authored.
    std::shared_ptr<engine::Material> grayscaleMaterial;

    static void SetGrayscale(engine::Image& image, bool state) {
        image.SetMaterial(state ? Instance()->grayscaleMaterial : nullptr);
    }
    /// Active is in colour.
    static void SetActive(engine::Image& image, bool state) { SetGrayscale(image, !state); }
    static void SetActive(std::span<const engine::Ref<engine::Image>> images, bool state) {
        for (const auto& image : images) SetActive(*image, state);
    }
};

}  // namespace game
