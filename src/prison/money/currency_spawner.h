#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/world/component.h"

namespace game {

class Currency;

/// Marks the collider on its object as able to collect money piles.
class CurrencyCollector : public engine::Component {};

/// A spot where earned money piles up, and is saved, until a collector comes by.
class CurrencySpawner : public engine::Component {
public:
    static constexpr float JumpDuration = 0.25f;
    static constexpr float JumpPower = 0.3f;
    /// Pickups that one payment makes at most; a larger payment shares its money among them, so that no amount of
    /// money, however it was tuned, makes an object for each coin without end.
    static constexpr int MaxPickups = 1000;

    engine::Event<> OnMoneyCollected;
    engine::Event<> OnMoneySpawned;

    // Authored.
    /// The save key. A pile without one is not saved.
    std::string id;
    engine::Ref<Currency> currency;
    /// The height of one layer.
    float offsetY = 0;
    std::vector<engine::Ref<engine::Transform>> slots;
    /// The pile grows no taller than this many layers: what lands on it after that lies hidden inside, and is counted,
    /// saved and paid all the same. None leaves it growing.
    int mostLayers = 0;

    /// Rebuilds the saved pile, the first time.
    void TryInit();
    /// Neither saves nor raises an event.
    void StartWithMoney(int amount, int value);
    /// Throws `amount` pickups worth `value` each onto the pile.
    void SpawnCurrency(engine::Vector3 position, int amount, int value);
    void SetTrigger(bool state) { _canCollect = state; }
    /// Pays what has landed. Pickups in flight stay for the next time.
    void CollectAllItems(engine::Transform& target);
    bool WillHaveCurrency() const { return _inAirItemCount > 0 || !_items.empty(); }
    /// The worth of the landed pickups.
    int TotalValue() const { return _totalValue; }

private:
    void OnStart() override { TryInit(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SpawnCurrency(engine::Vector3 position, int value);
    void SpawnShared(engine::Vector3 position, int amount, int value);
    engine::Routine SpawnRoutine(engine::Vector3 position, int amount, int value);
    engine::Vector3 Shelve(engine::Transform& pickup, int index);
    /// How many landed pickups are seen.
    int ShownCount() const;
    void Rearrange();
    void TryCollectAll();
    void Save(int value) const;

    std::vector<engine::Ref<engine::Transform>> _items;
    std::vector<engine::Ref<CurrencyCollector>> _collectors;
    /// Landed or not.
    int _totalItemCount = 0;
    int _inAirItemCount = 0;
    int _totalValue = 0;
    bool _canCollect = true;
    bool _initialized = false;
};

}  // namespace game
