#pragma once

#include <vector>

#include "presentation/ui/popup.h"

namespace game {

class CharacterUpgradeView;
class ScrollRectScroller;

/// The list of upgrade rows. When it opens, it scrolls to the first row that the player can afford.
class UpgradePanel : public Popup {
public:
    // Authored.
    std::vector<engine::Ref<CharacterUpgradeView>> upgradeViews;
    /// Its ids are the rows' upgrade ids.
    engine::Ref<ScrollRectScroller> scroller;

    void LoadRows();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnWillShow() { StartRoutine(ScrollToTarget()); }
    engine::Routine ScrollToTarget();
    engine::Ref<CharacterUpgradeView> FindTargetRow() const;
};

}  // namespace game
