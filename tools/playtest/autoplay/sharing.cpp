/*
 * Takes the share panel through two kinds of Sharing object that meet in one static flag. Start
 * taps the HUD button and raises the flag. Finish passes until it is raised, then taps send, waits
 * out the sheet or taps invite, whichever applies first. A recorded share lowers the flag in
 * either part.
 */
#include "sharing.h"

#include "foundation/saving/persist_manager.h"
#include "platform/share/share_sheet.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/share/native_share_manager.h"
#include "shop/share/native_share_ui_handler.h"
#include "sight.h"

namespace playtest {
namespace {

// Without a save manager this counts as shared, so neither part acts.
bool HasShared() { return !game::PersistManager::HasInstance() || game::PersistManager::Instance()->SharedCount() > 0; }

bool IsPanelShowing() {
    if (!game::NativeShareManager::HasInstance()) return false;
    const auto panel = game::NativeShareManager::Instance()->nativeShareUIHandler;
    return panel && panel->panel && panel->panel->IsShowing();
}

}  // namespace

std::optional<Move> Sharing::Consider(const Sight& sight) {
    if (HasShared()) {
        _isSharing = false;
        return std::nullopt;
    }
    if (_part == Part::Finish) {
        if (!_isSharing) return std::nullopt;
        if (const auto send = sight.Button("SendButton")) return Move{.tap = send};
        // The sheet is on its way, or on its way out.
        if (platform::ShareSheet::Get().IsShowing()) return Move{};
        // Another window may lie over the panel: then the others see to that first.
        const auto invite = IsPanelShowing() ? sight.Button("InviteButton") : nullptr;
        // With the panel shut or its invite button out of reach the share is given up, and only
        // another tap by Start resumes it.
        if (!invite) _isSharing = false;
        return invite ? std::optional<Move>(Move{.tap = invite}) : std::nullopt;
    }
    if (!sight.IsInPrison() || !sight.Has("dig_tutorial_done") || sight.Has("in_mine") || sight.Has("mopping")) {
        return std::nullopt;
    }
    const auto open = sight.Button("ShareButtonFace");
    if (!open) return std::nullopt;
    _isSharing = true;
    return Move{.tap = open};
}

}  // namespace playtest
