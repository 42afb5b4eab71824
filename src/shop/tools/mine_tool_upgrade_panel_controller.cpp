/*
 * Ties together the tool shop's list, its cards and the shared action area. Init builds the list
 * once the player's tools are ready; from then on each snap makes a card current and points the
 * action area at it. A press on the cost button runs from OnButtonClick through Upgrade to that
 * card, and back to UpdateButton for the redraw. The equipped tool decides where the list stands
 * when the panel opens.
 */
#include "shop/tools/mine_tool_upgrade_panel_controller.h"

#include "digging/mining/player_tool_handler.h"
#include "firstplay/devtools/editor_panel.h"
#include "foundation/saving/persist_manager.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/widgets/scroll_snapper.h"
#include "shop/products/iap_panel_handler.h"
#include "shop/tools/iap_mine_tool_panel.h"
#include "shop/tools/mine_scroll_snapper_panel.h"
#include "shop/tools/mine_tool_currency_button.h"

namespace game {

void MineToolUpgradePanelController::OnEnable() {
    PlayerToolHandler::onAllMineToolsInit.Add(this, &MineToolUpgradePanelController::Init);
    if (scrollSnapper) scrollSnapper->onPanelSnapStarted.Add(this, &MineToolUpgradePanelController::UpdateButton);
    if (upgradeButton && upgradeButton->multipleCurrencyButton) {
        upgradeButton->multipleCurrencyButton->onClick.Add(this, &MineToolUpgradePanelController::OnButtonClick);
    }
    EditorPanel::OnOpenPanelClicked.Add(this, &MineToolUpgradePanelController::OnOpenPanelClicked);
    onWillShow.Add(this, &MineToolUpgradePanelController::OnWillShow);
    onDidHide.Add(this, &MineToolUpgradePanelController::OnDidHide);
    // The cards do not subscribe in their own OnEnable, so without this they would miss upgrades,
    // currency changes and changes of tool.
    for (const auto& card : toolPanels) card->Sub();
}

void MineToolUpgradePanelController::OnDisable() {
    PlayerToolHandler::onAllMineToolsInit.Remove(this, &MineToolUpgradePanelController::Init);
    if (scrollSnapper) scrollSnapper->onPanelSnapStarted.Remove(this, &MineToolUpgradePanelController::UpdateButton);
    if (upgradeButton && upgradeButton->multipleCurrencyButton) {
        upgradeButton->multipleCurrencyButton->onClick.Remove(this, &MineToolUpgradePanelController::OnButtonClick);
    }
    EditorPanel::OnOpenPanelClicked.Remove(this, &MineToolUpgradePanelController::OnOpenPanelClicked);
    onWillShow.Remove(this, &MineToolUpgradePanelController::OnWillShow);
    onDidHide.Remove(this, &MineToolUpgradePanelController::OnDidHide);
    for (const auto& card : toolPanels) {
        // Tested here, unlike in OnEnable, so an empty reference is passed over while the rest
        // still unsubscribe.
        if (card) card->Unsub();
    }
}

void MineToolUpgradePanelController::OnDestroy() { _isPanelShowing = false; }

void MineToolUpgradePanelController::OnDidHide() {
    _isPanelShowing = false;
    IAPPanelHandler::InvokePanelHide();
}

void MineToolUpgradePanelController::Init() {
    // The event may come again, on which a second pass would add every page and listener twice.
    // Without a list nothing is built, and the cards are not set up from here either.
    if (_isBuilt || !scrollSnapper) return;
    for (const auto& card : toolPanels) {
        scrollSnapper->AddScrollSnapperPanel(card->panel);
        // Added before InitAll, which can hide a card whose tool is not on sale, so that the
        // listener is already in place by then.
        card->onActivityChanged.Add(this, &MineToolUpgradePanelController::OnActivityChanged);
        card->InitAll();
    }
    // Run after the loop, when the list has all its pages.
    scrollSnapper->Init();
    _isBuilt = true;
}

void MineToolUpgradePanelController::UpdateButton(engine::Ref<ScrollSnapperPanel> page) {
    auto* toolPage = page ? dynamic_cast<MineScrollSnapperPanel*>(&*page) : nullptr;
    // A page that is empty or carries no tool card leaves the former card current, and the action
    // area as it was.
    if (!toolPage || !toolPage->mineToolPanel) return;
    _current = toolPage->mineToolPanel;
    if (upgradeButton) upgradeButton->UpdateButton(_current);
}

void MineToolUpgradePanelController::OnButtonClick(bool state) {
    if (!state || !_current) return;
    // A paid tool is bought from its own card, through the store.
    if (dynamic_cast<IAPMineToolPanel*>(&*_current)) return;
    Upgrade(_current);
}

void MineToolUpgradePanelController::Upgrade(engine::Ref<MineToolPanel> card) {
    card->UpgradeWithFeedback();
    // A level that waits for an ad is not bought yet, and a tool that is not owned cannot be held.
    if (IsOwnedState(card->GetUpgradeActionState())) card->SelectTool();
    // The list has not moved, so no snap will redraw the action area: the card's own page is
    // passed in as if it had just been snapped to.
    UpdateButton(card->panel);
}

void MineToolUpgradePanelController::ScrollToCurrentPanel() {
    if (!scrollSnapper) return;
    const std::string& equipped = PersistManager::Instance()->CurrentEquippedToolId();
    for (const auto& card : toolPanels) {
        // Hidden cards are passed over, so if the equipped tool's card is away the list stays
        // where it is.
        if (!card || !card->GetObject().ActiveSelf() || card->ToolId() != equipped) continue;
        scrollSnapper->Scroll(card->panel->index, false);
        return;
    }
}

void MineToolUpgradePanelController::ReloadScrollSnapper() {
    // Stopping the pending run first means that several cards changing in one frame lead to a
    // single rearrangement.
    StopRoutine(_rearrange);
    _rearrange = StartRoutine(Rearrange());
}

engine::Routine MineToolUpgradePanelController::Rearrange() {
    // Waits until the frame's changes are over, so that the pages are arranged once, by the cards'
    // final visibility.
    co_await engine::EndOfFrame();
    scrollSnapper->RearrangeContainers(true);
    scrollSnapper->Rearrange(false);
    // Comes last, because rearranging can move the equipped tool's page.
    ScrollToCurrentPanel();
}

void MineToolUpgradePanelController::SetCanvasState(bool state) {
    SetActivity(state, true, false);
    // Only opening jumps to the equipped tool; closing leaves the list in place.
    if (state) ScrollToCurrentPanel();
}

}  // namespace game
