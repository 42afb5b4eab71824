#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/world/component.h"
#include "shop/rewards/reward_item_action.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

class IdHolder;
class MoneyBagRewardWorld;

/// One size of bag: the name the remote table gives it, its analytics word, its model and its picture.
struct MoneyBagAssetPair {
    std::string name;
    std::string eventId;
    engine::Ref<engine::SceneObject> item;
    std::shared_ptr<engine::Sprite> sprite;
};

/// Sizes a money bag each time it shows, from what the player needs next in the level, raised to the next bag size
/// that the remote table lists.
class MoneyBagDataSetter : public engine::Component {
public:
    /// The largest amount that a bag is sized for.
    static constexpr float kMaximumValue = 50000;

    // Authored.
    engine::Ref<MoneyBagRewardWorld> moneyBag;
    /// The currency whose upgrade prices are looked at.
    engine::Ref<IdHolder> currencyId;
    std::vector<MoneyBagAssetPair> pairs;
    std::vector<engine::Ref<engine::Image>> icons;

    /// The entry with the smallest amount not below `input`, else the largest; {-1, ""} for an empty table.
    static std::pair<int, std::string> GetClosestHigherValuePair(float input,
                                                                 const engine::OrderedMap<int, std::string>& table);
    /// What the level asks of the player next, between 1 and the maximum.
    float NeededValue() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActionTriggered(RewardItemAction action);
};

}  // namespace game
