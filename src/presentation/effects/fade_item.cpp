/*
 * Fades scenery by tweening the alpha of a transparent material and putting the opaque one back
 * once a fade-in has finished. All fades share the object as their tween id, so a new SetFade
 * stops the one before.
 */
#include "presentation/effects/fade_item.h"

#include "engine/render/renderer.h"
#include "engine/world/scene_object.h"

namespace game {

void FadeItem::SetFade(bool state, float duration) {
    engine::tween::Kill(GetObject());
    if (!state) {
        if (setActivity) GetObject().SetActive(true);
        FadeTo(1, duration).Delay(enableDelay).OnComplete([this] { SetFadeInstant(true); });
        return;
    }
    // The transparent material must be in place first, because the next line writes to whichever
    // material the renderer then holds.
    SetFadeInstant(false);
    renderer->OwnMaterial()->color.a = 0;
    // Alpha is already 0, so this tween only holds back the switch-off for the given duration.
    FadeTo(0, duration).OnComplete([this] {
        if (setActivity) GetObject().SetActive(false);
    });
}

void FadeItem::SetFadeInstant(bool state) { renderer->SetMaterial(state ? data->opaque : data->transparent); }

void FadeItem::GetRenderer() { renderer = GetComponent<engine::Renderer>(); }

engine::Tween FadeItem::FadeTo(float alpha, float duration) {
    const auto get = [this] { return renderer->SharedMaterial()->color.a; };
    const auto set = [this](float value) { renderer->OwnMaterial()->color.a = value; };
    return engine::tween::Float(this, get, set, alpha, duration).Id(GetObject());
}

}  // namespace game
