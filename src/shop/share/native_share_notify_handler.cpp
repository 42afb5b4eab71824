/*
 * Switches an object on at start and off again at the share panel's first opening, after which it
 * stops listening.
 */
#include "shop/share/native_share_notify_handler.h"

#include "engine/world/scene_object.h"
#include "shop/share/native_share_ui_handler.h"

namespace game {

void NativeShareNotifyHandler::OnStart() {
    if (notifyObject) notifyObject->SetActive(true);
}

void NativeShareNotifyHandler::OnEnable() {
    // The flag keeps a later disable and enable from subscribing again once the panel has been
    // seen.
    if (!_isSeen) NativeShareUIHandler::OnPanelStateChanged.Add(this, &NativeShareNotifyHandler::OnPanelStateChanged);
}

void NativeShareNotifyHandler::OnDisable() {
    NativeShareUIHandler::OnPanelStateChanged.Remove(this, &NativeShareNotifyHandler::OnPanelStateChanged);
}

void NativeShareNotifyHandler::OnPanelStateChanged(bool isOpen) {
    if (!isOpen) return;
    if (notifyObject) notifyObject->SetActive(false);
    _isSeen = true;
    NativeShareUIHandler::OnPanelStateChanged.Remove(this, &NativeShareNotifyHandler::OnPanelStateChanged);
}

}  // namespace game
