/*
 * Ties a sound to a panel's onWillShow event, which it joins once at start.
 */
#include "presentation/panels/panel_show_sound_effect.h"

#include "presentation/audio/sound_manager.h"
#include "presentation/ui/toggleable_panel.h"

namespace game {

void PanelShowSoundEffect::OnStart() {
    // With no panel there is no event to join, so the component removes itself and returns before
    // the reference is used.
    if (!panel) {
        engine::Destroy(*this);
        return;
    }
    panel->onWillShow.Add(this, &PanelShowSoundEffect::OnPanelShow);
}

void PanelShowSoundEffect::OnPanelShow() { SoundManager::Instance()->PlaySound(soundId); }

}  // namespace game
