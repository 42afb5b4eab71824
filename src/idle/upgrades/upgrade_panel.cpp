/*
 * Loads the rows when the popup starts. Each time it is about to show, a routine waits for the
 * layout, resets the scroller and then moves to the first active row that can be bought.
 */
#include "idle/upgrades/upgrade_panel.h"

#include "engine/engine.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/views/character_upgrade_view.h"
#include "presentation/widgets/scroll_rect_scroller.h"

namespace game {
namespace {

/// Time for the rows to be laid out.
constexpr float kLayoutSeconds = 0.1f;
constexpr float kScrollSeconds = 0.6f;

}  // namespace

void UpgradePanel::OnEnable() { onWillShow.Add(this, &UpgradePanel::OnWillShow); }

void UpgradePanel::OnDisable() { onWillShow.Remove(this, &UpgradePanel::OnWillShow); }

void UpgradePanel::OnStart() {
    Popup::OnStart();
    LoadRows();
}

void UpgradePanel::LoadRows() {
    for (const auto& view : upgradeViews) view->ForceLoad();
}

engine::Routine UpgradePanel::ScrollToTarget() {
    co_await engine::Seconds(kLayoutSeconds);
    // Resets to position 0 with no duration, so the timed scroll has the same starting point at
    // each opening. Without a row to buy, the list stays here.
    scroller->ScrollTo(0.0f, 0);
    if (const auto row = FindTargetRow()) scroller->ScrollTo(row->UpgradeEventId(), kScrollSeconds);
}

engine::Ref<CharacterUpgradeView> UpgradePanel::FindTargetRow() const {
    for (const auto& view : upgradeViews) {
        if (view->GetObject().ActiveInHierarchy() && view->upgradeController->CanBuy()) return view;
    }
    return {};
}

}  // namespace game
