/*
 * Shows which gems are found and which are new since the panel was last opened. A discovery while
 * the panel is shut joins newlyDiscoveredGems and raises a static flag that others can read
 * without this object. Opening the panel scrolls to the news, highlights it and then forgets it.
 */
#include "digging/gems/gem_visualizer.h"

#include <algorithm>

#include "digging/gems/gem_data.h"
#include "digging/gems/gem_discovery_handler.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/events/id_invoke_listener.h"
#include "presentation/buttons/feature_buttons.h"
#include "presentation/ui/toggleable_panel.h"
#include "presentation/widgets/scroll_rect_scroller.h"

namespace game {
namespace {

constexpr float kScrollDuration = 0.5f;

}  // namespace

void GemVisualItem::LoadRefs(const GemData& data) {
    nameText->SetText(data.displayName);
    icon->SetSprite(data.icon);
    iconDisabled->SetSprite(data.iconDisabled);
}

void GemVisualItem::LoadActivity() { SetActivity(GemDiscoveryHandler::IsGemDiscovered(*gemData)); }
bool GemVisualItem::IsNewlyDiscovered(const GemList& newGems) const { return std::ranges::count(newGems, gemData) > 0; }

void GemVisualizer::OnEnable() {
    GemButton::OnGemButtonClick.Add(this, &GemVisualizer::OnGemButtonClick);
    GemDiscoveryHandler::OnGemDiscoverySuccess.Add(this, &GemVisualizer::OnGemDiscoverySuccess);
    GemDiscoveryHandler::OnGemDiscoveryChanged.Add(this, &GemVisualizer::ReloadItems);
    GemDiscoveryHandler::OnGemstoneReset.Add(this, &GemVisualizer::ClearNewlyDiscovered);
    hideListener->onAction.Add(this, &GemVisualizer::OnHideAction);
    panel->onWillShow.Add(this, &GemVisualizer::OnWillShow);
}

void GemVisualizer::OnDisable() {
    GemButton::OnGemButtonClick.RemoveAll(this);
    GemDiscoveryHandler::OnGemDiscoverySuccess.RemoveAll(this);
    GemDiscoveryHandler::OnGemDiscoveryChanged.RemoveAll(this);
    GemDiscoveryHandler::OnGemstoneReset.RemoveAll(this);
    // The listener and the panel may already be gone during teardown, unlike the static events
    // above.
    if (hideListener) hideListener->onAction.RemoveAll(this);
    if (panel) panel->onWillShow.RemoveAll(this);
    // The flag is static and would outlive this component, so it is lowered here.
    SetHasNewlyDiscoveredGems(false);
}

void GemVisualizer::ReloadItems() {
    for (const engine::Ref<GemVisualItem>& item : items) item->LoadActivity();
}

void GemVisualizer::LoadRefs() { items = panel->GetComponentsInChildren<GemVisualItem>(engine::Inactive::Include); }
void GemVisualizer::OnGemButtonClick() { panel->Show(); }
void GemVisualizer::OnHideAction() { panel->SetActivity(false, false); }

void GemVisualizer::OnGemDiscoverySuccess(GemData& gem) {
    // A gem found while the panel is open is not news; its row just switches over in the reload
    // below.
    if (!panel->IsShowing()) {
        newlyDiscoveredGems.emplace_back(gem);
        SetHasNewlyDiscoveredGems(true);
    }
    ReloadItems();
}

void GemVisualizer::OnWillShow() {
    scroller->ResetScroll();
    // The front is the oldest find: after gems A and then B, the panel scrolls to A, and both rows
    // are highlighted.
    if (!newlyDiscoveredGems.empty()) scroller->ScrollTo(newlyDiscoveredGems.front()->id, kScrollDuration);
    for (const engine::Ref<GemVisualItem>& item : items) item->TryHighlight(newlyDiscoveredGems);
    // Must come last, since the scroll and the highlights read the list. The rows stay lit until
    // the next opening, which passes over them with a newer list.
    ClearNewlyDiscovered();
}

void GemVisualizer::ClearNewlyDiscovered() {
    newlyDiscoveredGems.clear();
    SetHasNewlyDiscoveredGems(false);
}

void GemVisualizer::SetHasNewlyDiscoveredGems(bool value) {
    _hasNewlyDiscoveredGems = value;
    // Raised even when the value has not changed, so listeners should read the flag and not count
    // the calls.
    OnHasDiscoverStateChanged.Raise();
}

}  // namespace game
