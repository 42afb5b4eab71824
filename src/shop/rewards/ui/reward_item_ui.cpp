/*
 * Presents a reward on the HUD through a panel and a button that opens its popup. The overrides
 * add this work to what the base item does, and the click handler comes and goes with the base's
 * own subscriptions. Each corner handler hears of an announced item and takes it in only if the
 * positions match.
 */
#include "shop/rewards/ui/reward_item_ui.h"

#include "engine/ui/button.h"
#include "engine/world/scene_object.h"
#include "foundation/states/game_state_invoker.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace game {

// This is the panel of the HUD button; whether the popup is open is a separate question, answered
// by RewardBaseRefs::IsPopupShowing.
bool RewardItemUI::IsShowing() const { return uiRefs && uiRefs->panel && uiRefs->panel->IsShowing(); }

void RewardItemUI::OnInitSuccess() { uiRefs->Init(RewardData(), StateData()); }

void RewardItemUI::SetShow(bool state, bool animated) {
    uiRefs->panel->SetActivity(state, animated);
    // Turned off together with the panel, so the button takes no clicks while an animated hide is
    // still running.
    if (uiRefs->button) uiRefs->button->SetInteractable(state);
}

void RewardItemUI::HideEverything() {
    BaseRewardItem::HideEverything();
    uiRefs->panel->SetActivity(false, true);
}

void RewardItemUI::Subscribe() {
    BaseRewardItem::Subscribe();
    // The flag guards against a repeated call, which would add OnClick twice and run it twice for
    // one click.
    if (_buttonSubscribed || !uiRefs->button) return;
    _buttonSubscribed = true;
    uiRefs->button->onClick.Add(this, &RewardItemUI::OnClick);
}

void RewardItemUI::UnSubscribe() {
    BaseRewardItem::UnSubscribe();
    if (!_buttonSubscribed) return;
    _buttonSubscribed = false;
    if (uiRefs && uiRefs->button) uiRefs->button->onClick.Remove(this, &RewardItemUI::OnClick);
}

void RewardItemUI::OnAdCompleteSuccess() {
    // Turned off before the base goes on, so the button cannot open the popup again; the next
    // SetShow with true turns it back on.
    if (uiRefs->button) uiRefs->button->SetInteractable(false);
    BaseRewardItem::OnAdCompleteSuccess();
}

// The popup's will-show pauses the shown time.
void RewardItemUI::OnClick() {
    UpdateHideTimerState();
    if (baseRefs->uiRefs && baseRefs->uiRefs->panel) baseRefs->uiRefs->panel->Show();
}

// Items of other corners are left where they were authored.
void RewardUIHandler::TryAddItem(RewardItemUI& item) {
    if (!item.uiRefs || item.uiRefs->positionType != positionType) return;
    RewardUIRefs& refs = *item.uiRefs;
    if (refs.panel && panelParent) {
        // Keeping the local pose makes the authored offset count from the corner's parent.
        refs.panel->GetTransform().SetParent(&panelParent->GetTransform(), engine::Keep::LocalPose);
        panels.push_back(refs.panel);
    }
    if (refs.buttonParent && buttonParent) {
        refs.buttonParent->GetTransform().SetParent(&buttonParent->GetTransform(), engine::Keep::LocalPose);
    }
}

}  // namespace game
