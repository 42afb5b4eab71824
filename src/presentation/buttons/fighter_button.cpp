/*
 * Answers each click, while enabled, with a punch of the object's scale and then the static event.
 */
#include "presentation/buttons/fighter_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/world/transform.h"

namespace game {

void FighterButton::OnEnable() { button->onClick.Add(this, &FighterButton::OnClick); }

void FighterButton::OnDisable() {
    if (button) button->onClick.Remove(this, &FighterButton::OnClick);
}

void FighterButton::OnDestroy() {
    if (button) button->onClick.Clear();
}

void FighterButton::OnClick() {
    // Ends an earlier punch first, so that fast clicks do not add up.
    engine::tween::CompleteSilentlyOf(GetTransform());
    engine::tween::PunchScale(GetTransform(), engine::Vector3(0.1f), 0.25f, 1, 1);
    OnFightButtonClicked.Raise();
}

}  // namespace game
