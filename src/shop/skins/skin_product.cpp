/*
 * Keeps one skin card's look in step with whether its skin is held, worn or previewed. Touching or
 * buying changes shared state: the previewed id in SkinController, the worn id and the claimed
 * list in PersistManager. Two static events then bring the enabled cards to TryRefresh, and
 * LoadActivity works the look out afresh from that state. `_currentState` remembers the look on
 * show, so a refresh that changes nothing stops early.
 */
#include "shop/skins/skin_product.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/world/scene_object.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/saving/persist_manager.h"
#include "presentation/audio/sound_manager.h"
#include "shop/skins/skin_controller.h"

namespace game {
namespace {

// Both previewed looks count as selected, so a card that passes from one to the other is not taken
// as newly selected and does not play its effect again.
bool IsSelectedState(const std::string& state) {
    return state == SkinCardState::kSelected || state == SkinCardState::kSelectedIAP;
}

}  // namespace

void SkinProduct::OnEnable() {
    Init();
    IAPShopProduct::OnEnable();
    // Both events are static and outlive the card, so each Add here needs its Remove in OnDisable.
    SkinController::OnSkinIdChanged.Add(this, &SkinProduct::TryRefresh);
    OnSkinSelected.Add(this, &SkinProduct::TryRefresh);
}

void SkinProduct::OnDisable() {
    IAPShopProduct::OnDisable();
    SkinController::OnSkinIdChanged.Remove(this, &SkinProduct::TryRefresh);
    OnSkinSelected.Remove(this, &SkinProduct::TryRefresh);
}

void SkinProduct::LoadData(const RemoteProductData& data) {
    IAPShopProduct::LoadData(data);
    for (const auto& display : displayButtons) display->onClick.Add(this, &SkinProduct::SelectSkin);
    for (const auto& equip : equipButtons) equip->onClick.Add(this, &SkinProduct::EquipSkin);
}

void SkinProduct::OnProductNotAvailable() {
    engine::Log::Warning("{}: OnProductNotAvailable", GetObject().Path());
    SetLocked();
}

void SkinProduct::SetLocked() {
    // With the state empty, the next look differs from it whatever it is, so LoadActivity takes
    // the locked look off and applies the new one, even if it is the look shown before locking.
    _currentState.clear();
    lockedActivity.SetEnabled(true);
}

void SkinProduct::SetButtonActivity(bool /*state*/) {
    if (button) button->SetInteractable(true);
}

// Choosing.

void SkinProduct::SelectSkin() {
    // The id is written before the event is raised: the listening cards compare themselves with it
    // in IsSelected, and would otherwise redraw for the former choice.
    SkinController::SelectedSkinId = SkinId();
    OnSkinSelected.Raise(SkinId());
    TryRefresh();
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySound("button");
}

void SkinProduct::EquipSkin() {
    // The worn id is set before SelectSkin refreshes the card, so the card goes straight to the
    // equipped look instead of passing through the selected one.
    PersistManager::Instance()->SetCurrentSkinId(SkinId());
    SelectSkin();
}

void SkinProduct::Purchase() {
    // A skin bought with game currency is no store product, so nothing else keeps it: it is claimed, and saved,
    // before its price is taken.
    if (item->free && HasPrice()) ClaimSkin();
    IAPShopProduct::Purchase();
    EquipSkin();
}

void SkinProduct::ClaimSkin() const {
    PersistManager& persist = *PersistManager::Instance();
    // A skin already claimed returns before anything is written, so the list gets no duplicate and
    // the file no needless save.
    if (std::ranges::find(persist.ClaimedSkinIds(), SkinId()) != persist.ClaimedSkinIds().end()) return;
    std::vector<std::string> claimed = persist.ClaimedSkinIds();
    claimed.push_back(SkinId());
    persist.SetClaimedSkinIds(claimed);
    persist.SaveToFile();
    engine::DataFolder::Flush();
}

// The card's look.

bool SkinProduct::HasPrice() const { return currencyHandler.Pay && currencyHandler.Pay->IsValid(); }

// Three ways to hold a skin, tried in turn. A free skin with a valid price fails the first two
// until it is bought; once ClaimSkin has added its id, the last test passes.
bool SkinProduct::HasItem() const {
    if (IsPurchasedState()) return true;
    // A free skin is held from the start, unless it has a price to pay first.
    if (item->free && !HasPrice()) return true;
    const auto& claimed = PersistManager::Instance()->ClaimedSkinIds();
    return std::ranges::find(claimed, SkinId()) != claimed.end();
}

bool SkinProduct::IsEquipped() const { return SkinId() == PersistManager::Instance()->CurrentSkinId(); }

bool SkinProduct::IsSelected() const { return SkinId() == SkinController::SelectedSkinId; }

void SkinProduct::Refresh() {
    IAPShopProduct::Refresh();
    LoadActivity();
}

// Worn comes before previewed, and previewed before neither; holding the skin only splits the last
// two. A previewed skin that is not held gives "selected_iap", and the same skin gives "purchase"
// once another is previewed.
void SkinProduct::LoadActivity() {
    if (!_isAvailable || GetObject().IsBeingDestroyed()) return;
    if (hideOnLevelUnlock && !item->AnyPurchased() && LevelExtensions::IsUnlocked(sceneType)) return SetLocked();

    const bool held = HasItem();
    std::string state;
    if (IsEquipped()) {
        state = SkinCardState::kEquipped;
    } else if (IsSelected()) {
        state = held ? SkinCardState::kSelected : SkinCardState::kSelectedIAP;
    } else {
        state = held ? SkinCardState::kSelect : SkinCardState::kPurchase;
    }
    if (state == _currentState) return;

    // Read before `_currentState` is overwritten, since the effect plays only on entering a
    // selected look: "select" to "selected" plays it, "selected_iap" to "selected" does not.
    const bool wasSelected = IsSelectedState(_currentState);
    if (_currentState.empty()) lockedActivity.SetEnabled(false);
    _currentState = state;
    idToggleController.SetActiveItem(state);
    if (IsSelectedState(state) && !wasSelected) selectEffect.SetActivity(true);
}

}  // namespace game
