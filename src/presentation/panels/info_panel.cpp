/*
 * Scales a bubble in or out on `OnShowInfo`. The screen's and the world's bubbles hear the same
 * event and share `_isShowing`, which holds the state of the last request answered.
 */
#include "presentation/panels/info_panel.h"

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr float kHeight = 3.5f;
constexpr float kDuration = 0.35f;

}  // namespace

void InfoPanel::OnEnable() { OnShowInfo.Add(this, &InfoPanel::ShowInfo); }
void InfoPanel::OnDisable() { OnShowInfo.Remove(this, &InfoPanel::ShowInfo); }

void InfoPanel::ShowInfo(const std::string& text, bool onWorld, bool state, engine::Vector3 position) {
    if (onWorld != isWorld) return;

    engine::tween::KillOf(*content);
    if (isWorld) GetTransform().SetPosition(position + engine::kUp * kHeight);
    engine::tween::Scale(*content, state ? 1.0f : 0.0f, kDuration)
        .Ease(state ? engine::Ease::OutBack : engine::Ease::InBack);
    // A hiding bubble keeps its old text while it shrinks.
    if (state) infoText->SetText(text);
    _isShowing = state;
}

}  // namespace game
