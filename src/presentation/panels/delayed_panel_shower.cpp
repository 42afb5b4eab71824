/*
 * Hides its panel at once, then shows it with the delay and animation configured for `id`.
 */
#include "presentation/panels/delayed_panel_shower.h"

#include "foundation/remote/remote_manager.h"
#include "presentation/ui/toggleable_panel.h"

namespace game {

void DelayedPanelShower::OnEnable() {
    panel->SetActivity(false, false);
    const PanelShowData show = RemoteManager::Config().delayedPanelData.GetData(id);
    // Must precede the delayed call, which is passed no delay.
    panel->delay = show.delay;
    panel->SetActivityWithDelay(true, show.animated);
}

}  // namespace game
