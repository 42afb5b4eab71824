/*
 * Takes the panel's authored x at start as its shown place, then parks it one width along; later
 * slides run between those two positions.
 */
#include "idle/stacks/trash_ui.h"

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "idle/stacks/idle_stack.h"

namespace game {

void TrashUI::OnStart() {
    _shownX = content->AnchoredPosition().x;
    content->SetAnchoredPosition({content->Width(), content->AnchoredPosition().y});
}

void TrashUI::SlideTo(State newState) {
    if (std::exchange(state, newState) == newState) return;
    // A slide still under way would pull against the new one.
    engine::tween::KillOf(content->GetTransform());
    engine::tween::AnchoredMoveX(*content, state == State::Showing ? _shownX : content->Width(), slideDuration);
}

void TrashUI::TrashClick() {
    for (const auto& stack : stacksToTrash) stack->EraseAllItems();
    Hide();
}

}  // namespace game
