/*
 * Turns the share button's events and the manager's reward claims into analytics events. It
 * listens to three static events while enabled; each handler words its own step and passes it to
 * Send, which adds the arguments they share and does nothing when there is no analytics manager.
 */
#include "shop/share/native_share_event_handler.h"

#include <fmt/format.h>

#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/analytics/unique_event_manager.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/share/native_share_manager.h"

namespace game {
namespace {

constexpr char kButton[] = "invite_button";
constexpr char kInvite[] = "invite";
constexpr char kOther[] = "other";

void Send(std::string_view second, std::string_view ending) {
    if (!AnalyticsManager::HasInstance()) return;
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), second, kInvite, kOther, ending, true);
}

}  // namespace

void NativeShareEventHandler::OnEnable() {
    NativeShareButton::OnShow.Add(this, &NativeShareEventHandler::OnShow);
    NativeShareButton::OnInviteClick.Add(this, &NativeShareEventHandler::OnInviteClick);
    NativeShareManager::OnRewardClaim.Add(this, &NativeShareEventHandler::OnRewardClaim);
}

void NativeShareEventHandler::OnDisable() {
    // After a first showing this one is already gone, because OnShow removes itself. Enabling adds
    // it back, so one more showing is then reported.
    NativeShareButton::OnShow.Remove(this, &NativeShareEventHandler::OnShow);
    NativeShareButton::OnInviteClick.Remove(this, &NativeShareEventHandler::OnInviteClick);
    NativeShareManager::OnRewardClaim.Remove(this, &NativeShareEventHandler::OnRewardClaim);
}

void NativeShareEventHandler::OnShow() {
    // Only the first showing after the handler is enabled.
    NativeShareButton::OnShow.Remove(this, &NativeShareEventHandler::OnShow);
    Send(kButton, "show");
}

void NativeShareEventHandler::OnInviteClick() {
    // A missing unique-event manager skips just this event; the plain one below is still
    // attempted.
    if (UniqueEventManager::HasInstance()) {
        UniqueEventManager::Instance()->TrySendUniqueEvent("native_share_button_click", EventId::Block(), kButton,
                                                           kInvite, kOther, "click", true);
    }
    Send(kButton, "complete");
}

// The count becomes part of the event's second argument: a claim that makes the count 3 sends
// "invite_3".
void NativeShareEventHandler::OnRewardClaim(int sharedCount) {
    Send(fmt::format("{0}{1}{2}", kInvite, "_", sharedCount), "complete");
}

}  // namespace game
