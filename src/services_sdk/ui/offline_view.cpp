/*
 * Fills in and toggles a panel that starts hidden, skipping the step of any reference that is not
 * assigned.
 */
#include "services_sdk/ui/offline_view.h"

#include "engine/ui/label.h"
#include "services_sdk/modules/offline_play.h"

namespace OrbiskSDK {

void OfflineView::Setup(const OfflinePlayConfig& config) {
    if (txtTitle) txtTitle->SetText(config.Title);
    if (txtMessage) txtMessage->SetText(config.Message);
}

void OfflineView::Show() {
    if (panel) panel->SetActive(true);
}

void OfflineView::Hide() {
    if (panel) panel->SetActive(false);
}

void OfflineView::OnTryAgainClick() {
    // Without a connection the panel stays up, and the player can try again.
    if (OfflinePlay::IsInternetConnected()) Hide();
}

}  // namespace OrbiskSDK
