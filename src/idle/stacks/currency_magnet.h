#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/world/component.h"

namespace engine {
class SphereCollider;
}

namespace game {

class Currency;
class OutputStorage;
class PlayerItem;
class ResourceItem;

/// A trigger around the player that pulls in loose money and producers' piles of it, and credits them.
class CurrencyMagnet : public engine::Component {
public:
    enum class CollectTypes { OneByOne, TakeAllAfterAWhile };

    // Authored.
    CollectTypes collectType = CollectTypes::OneByOne;
    /// Made when missing, like `moneyParent`.
    engine::Ref<engine::SphereCollider> collider;
    /// A third of the reach.
    float collectRadius = 0;
    std::vector<engine::Ref<Currency>> collectibleCurrencies;
    float collectDuration = 0;
    /// The point that money flies into.
    engine::Ref<engine::SceneObject> moneyParent;
    float takeAllDuration = 3;
    engine::Ref<PlayerItem> playerItem2;

    void SetPlayerItemValues();
    void ChangeCollectRadius();
    void CollectSingleResourceItems(ResourceItem& item);
    void CollectCurrencies(OutputStorage& storage);
    /// Credits `value` for each item of the pile.
    void TakeAll(OutputStorage& storage, int value);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void CreateComponents();
    void CreateMoneyParent();
    bool IsLooseMoney(const ResourceItem& item) const;
    engine::Ref<OutputStorage> PileOf(const engine::Collider& other) const;
    engine::Tween Pull(ResourceItem& item, float duration);
    void PullAndCredit(ResourceItem& item, float duration);

    float _collectTimer = 0;
    float _takeAllTimer = 0;
    bool _canCollect = false;
};

}  // namespace game
