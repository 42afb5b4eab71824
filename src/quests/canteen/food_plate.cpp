/*
 * Controls which foods show on a plate. Enabling the plate hides every pair's objects, so a reused
 * plate starts empty; GetItem then finds the pair for the taken item's currency and grows its
 * objects in.
 */
#include "quests/canteen/food_plate.h"

#include <algorithm>

#include "engine/engine.h"

namespace game {

void FoodItemPair::SetItems(bool state) {
    for (const auto& item : items) item->SetActive(state);
}

void FoodItemPair::ShowItem() {
    for (const auto& item : items) {
        item->SetActive(true);
        engine::Transform& transform = item->GetTransform();
        // The target is a scale of one, whatever scale the object had before.
        engine::tween::Scale(transform, engine::kOne, FoodPlate::kShowDuration)
            .From(engine::kZero)
            .Ease(engine::Ease::OutBack);
    }
}

void FoodPlate::OnEnable() {
    ResourceItem::OnEnable();
    for (FoodItemPair& pair : pairs) pair.Init();
}

void FoodPlate::OpenItemByCurrency(const Currency& currency) {
    const auto pair = std::ranges::find_if(pairs, [&](const FoodItemPair& each) { return each.currency == &currency; });
    if (pair == pairs.end()) return;
    pair->ShowItem();
    OnItemAdd.Raise();
}

void FoodPlate::GetItem(const ResourceItem& item) { OpenItemByCurrency(*item.currency); }

void FoodPlate::GetRelatedPlate() {
    // Reads what is active at this moment. Showing a food doesn't call this, so it has to be
    // called again after a gold food appears.
    const bool isGold = std::ranges::any_of(golds, [](const auto& gold) { return gold && gold->ActiveSelf(); });
    goldPlate->SetActive(isGold);
    plate->SetActive(!isGold);
}

}  // namespace game
