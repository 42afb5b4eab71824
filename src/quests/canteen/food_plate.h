#pragma once

#include <vector>

#include "idle/economy/resource_item.h"

namespace game {

class Currency;

/// What a plate shows of one food.
struct FoodItemPair {
    engine::Ref<Currency> currency;
    std::vector<engine::Ref<engine::SceneObject>> items;

    void Init() { SetItems(false); }
    void SetItems(bool state);
    /// Grows every object in.
    void ShowItem();
};

/// A diner's tray plate. The foods appear on it as they are taken.
class FoodPlate : public ResourceItem {
public:
    static constexpr float kShowDuration = 0.35f;

    /// A food appeared on the plate.
    engine::Event<> OnItemAdd;

    // Authored.
    std::vector<FoodItemPair> pairs;
    /// Shown with gold food.
    std::vector<engine::Ref<engine::SceneObject>> golds;
    engine::Ref<engine::SceneObject> plate;
    engine::Ref<engine::SceneObject> goldPlate;

    /// Shows the first pair of the currency. A currency without a pair changes nothing and raises nothing.
    void OpenItemByCurrency(const Currency& currency);
    void GetItem(const ResourceItem& item);
    /// Switches on the gold plate when any gold food shows, and the plain one otherwise.
    void GetRelatedPlate();

protected:
    void OnEnable() override;
};

}  // namespace game
