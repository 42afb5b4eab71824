#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/world/asset.h"
#include "engine/world/component.h"

namespace engine {
class Renderer;
}

namespace game {

/// The two materials between which a piece of scenery fades.
class FadeData : public engine::Asset {
public:
    engine::MaterialPtr opaque;
    engine::MaterialPtr transparent;
};

/// Scenery that gets out of the view's way.
class FadeItem : public engine::Component {
public:
    // Authored.
    engine::Ref<FadeData> data;
    engine::Ref<engine::Renderer> renderer;
    /// Also switches the object off while it is faded out.
    bool setActivity = false;
    float enableDelay = 0;

    /// True hides it at once; false fades it back in.
    void SetFade(bool state, float duration);
    /// Here true means shown.
    void SetFadeInstant(bool state);
    void GetRenderer();

private:
    engine::Tween FadeTo(float alpha, float duration);
};

}  // namespace game
