/*
 * Fills in what the feature buttons do beyond raising an event: their notification marks and the
 * contact mail. The gem mark is read afresh from GemVisualizer on each change. The gang mark has
 * no state behind it: a claimed room sets it and a press clears it.
 */
#include "presentation/buttons/feature_buttons.h"

#include "digging/gems/gem_visualizer.h"
#include "digging/gems/gemstone_manager.h"
#include "digging/level/prison_level_controller.h"
#include "engine/world/scene_object.h"
#include "firstplay/app/url_handler.h"
#include "foundation/utilities/application_utils.h"
#include "platform/device/device.h"
#include "presentation/effects/main_fx.h"

namespace game {

// Both must agree: the button's own check and the gem feature's data.
bool GemButton::IsEnabled() { return BaseButton::IsEnabled() && GemstoneManager::Data().Enabled(); }

void GemButton::Subscribe() {
    GemVisualizer::OnHasDiscoverStateChanged.Add(this, &GemButton::LoadNotification);
    // Shows gems found before the subscription, for which no event will come.
    LoadNotification();
}

void GemButton::Unsubscribe() { GemVisualizer::OnHasDiscoverStateChanged.RemoveAll(this); }
void GemButton::LoadNotification() { notifyIcon->SetActive(GemVisualizer::HasNewlyDiscoveredGems()); }

void GangButton::OnClick() {
    notificationObject->SetActive(false);
    OnGangButtonClick.Raise();
}

void GangButton::Subscribe() { PrisonLevelController::OnRoomClaimed.Add(this, &GangButton::OnRoomClaimed); }
void GangButton::Unsubscribe() { PrisonLevelController::OnRoomClaimed.RemoveAll(this); }
void GangButton::OnRoomClaimed() { notificationObject->SetActive(true); }

void ContactUsButton::OnClick() {
    clickFx->Play();
    URLHandler::SendEmail(data.description, platform::Application::kProductName, ApplicationUtils::GetAppBulkInfo());
}

}  // namespace game
