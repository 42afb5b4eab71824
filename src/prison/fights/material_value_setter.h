/*
 * Builds a tween that starts from the alpha the material has and changes nothing else in its
 * colour; both functions keep their own copy of the material pointer.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace game {

class MaterialValueSetter {
public:
    /// Fades the material to this alpha.
    static engine::Tween SetValue(engine::MaterialPtr material, float value, float duration, float delay) {
        return engine::tween::Float(
                   nullptr, [material] { return material->color.a; },
                   [material](float alpha) { material->color.a = alpha; }, value, duration)
            .Delay(delay);
    }
};

}  // namespace game
