/*
 * Shows the exit button by the player's mining state and height, and on a click snaps him to the
 * last room's exit point. Init must run before mining begins, as OnAfterFrame reads the player's
 * transform once _onMine is set.
 */
#include "presentation/buttons/mining_exit_button.h"

#include "digging/level/prison_level_controller.h"
#include "digging/mining/power_up_popup.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "foundation/levels/level_references.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/audio/sound_manager.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"

namespace game {

void MiningExitButton::Init() {
    button->onClick.Add(this, &MiningExitButton::OnExitButtonClick);
    _playerTransform = LevelReferences::Instance()->playerTransform;
}

void MiningExitButton::OnEnable() {
    PlayerBrain::OnMiningStatusChanged.Add(this, &MiningExitButton::OnMiningStatusChanged);
}

void MiningExitButton::OnDisable() { PlayerBrain::OnMiningStatusChanged.RemoveAll(this); }

void MiningExitButton::OnAfterFrame() {
    // The cells' floor is at height 0.
    constexpr float kLowestHeight = -0.25f;
    // At a height of -0.2 the button shows, at -0.3 it is hidden.
    button->GetObject().SetActive(_onMine && _playerTransform->Position().y > kLowestHeight);
}

void MiningExitButton::OnExitButtonClick() {
    PlayerBrain& player = *LevelReferences::Instance()->playerBrain;
    // A refused click changes nothing, so the button stays and can be pressed again.
    if (!player.CanSnap() || !buttonClickListener->IsStateActive()) return;

    // Cleared at once, or OnAfterFrame would show the button again before the next status event.
    _onMine = false;
    button->GetObject().SetActive(false);

    PrisonLevelController& level = *PrisonLevelController::Instance();
    const engine::Transform& exit = *level.GetLastRoom()->exitClickPoint;
    player.Snap(exit.Position(), exit.EulerAngles(), 0, 0, 0, 0, 0, engine::Ease::Linear, true, false);
    level.upgradePopup->Hide();
    SoundManager::Instance()->PlaySound("button");
}

}  // namespace game
