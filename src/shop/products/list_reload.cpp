/*
 * Switches objects on a panel on or off to match the current state and rebuilds layouts. Empty
 * references in the lists are skipped. ListReloadHandler runs its lists in order, so a layout
 * rebuild placed last works with what the earlier lists have switched.
 */
#include "shop/products/list_reload.h"

#include "engine/ui/layout.h"
#include "engine/world/scene_object.h"
#include "foundation/states/game_state_listener.h"
#include "shop/products/iap_shop_product.h"

namespace game {

void ListReloadHandler::Reload() {
    for (const auto& list : listReloads) {
        if (list) list->Reload();
    }
}

void GameStateReload::Reload() {
    bool anyActive = false;
    for (const auto& listener : listeners) {
        if (!listener) continue;
        listener->UnForceLoadActivity();
        listener->GetObject().SetActive(listener->IsStateActive());
        anyActive |= listener->IsStateActive();
    }
    // An empty list leaves the flag false, so the object hides itself.
    GetObject().SetActive(anyActive);
}

void ProductListReload::Reload() {
    bool anyAvailable = false;
    for (const auto& card : items) {
        // A card on its way out must not keep the section visible.
        if (!card || card->GetObject().IsBeingDestroyed()) continue;
        card->GetObject().SetActive(card->IsAvailable());
        anyAvailable |= card->IsAvailable();
    }
    GetObject().SetActive(anyAvailable);
}

void RectTransformReload::Reload() {
    for (const auto& rect : items) {
        if (rect) engine::RebuildLayout(*rect);
    }
}

}  // namespace game
