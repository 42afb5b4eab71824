/*
 * Turns payments into pickups that fly onto a pile, and pays the pile out when a collector is
 * near. A pickup is counted as in flight when thrown and adds its worth only on landing; the saved
 * amount follows landed money. Collection is tried when a collector enters and again after money
 * lands, so someone already standing there is served too. Collecting empties the pile but leaves
 * pickups in flight to land on the next one.
 */
#include "prison/money/currency_spawner.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/extensions/distance_finder.h"
#include "foundation/pooling/object_pools.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/audio/sound_manager.h"

namespace game {

namespace {

constexpr float kLongestReach = 6;

engine::Tween JumpTo(engine::Transform& pickup, engine::Vector3 localPosition) {
    return engine::tween::LocalJump(pickup, localPosition, CurrencySpawner::JumpPower, 1,
                                    CurrencySpawner::JumpDuration);
}

}  // namespace

void CurrencySpawner::TryInit() {
    // The flag is set even without an id, so an id given after the first call loads nothing.
    if (std::exchange(_initialized, true) || id.empty()) return;
    auto& saved = PersistManager::Instance()->CurrencySpawnerData();
    // The save holds only the total, so the pile is rebuilt from coins worth 1. A saved 2500 comes
    // back as 1000 pickups worth 2 or 3.
    if (saved.contains(id)) StartWithMoney(saved[id], 1);
}

void CurrencySpawner::StartWithMoney(int amount, int value) {
    SpawnShared(GetTransform().Position(), amount, value);
    Rearrange();
    // Whoever stands on the spot as the money lands would have to step off and on again.
    engine::tween::DelayedCall(this, 2 * JumpDuration, [this] { TryCollectAll(); }).RealTime(false);
}

void CurrencySpawner::SpawnCurrency(engine::Vector3 position, int amount, int value) {
    StartRoutine(SpawnRoutine(position, amount, value));
}

engine::Routine CurrencySpawner::SpawnRoutine(engine::Vector3 position, int amount, int value) {
    SpawnShared(position, amount, value);
    co_await engine::Seconds(JumpDuration);
    // The landing callbacks have the same delay as this routine. Waiting for the end of the frame
    // lets them add their worth before the total is saved.
    co_await engine::EndOfFrame();

    Save(_totalValue);
    OnMoneySpawned.Raise();
    Rearrange();
    TryCollectAll();
}

void CurrencySpawner::SpawnCurrency(engine::Vector3 position, int value) {
    engine::Transform& pickup =
        ObjectPools::CreateObject(*currency->objectTemplate, position, engine::kIdentity).GetTransform();
    // The total includes pickups still in flight, so those thrown in one loop get successive
    // places instead of sharing one.
    const engine::Vector3 place = Shelve(pickup, _totalItemCount);
    ++_inAirItemCount;
    ++_totalItemCount;
    // Not the jump's own callback: hiding the room kills a pickup's tweens, and its money must still arrive.
    JumpTo(pickup, place);
    engine::tween::DelayedCall(this, JumpDuration, [this, landed = engine::Ref<engine::Transform>(pickup), value] {
        --_inAirItemCount;
        // Payments that each fit may together pass the largest int: the pile then holds that much.
        _totalValue = engine::TruncateToInt(static_cast<double>(_totalValue) + value);
        _items.push_back(landed);
        // The pickup is already in the list here, so its count includes itself: with 12 shown, the
        // twelfth stays visible and the thirteenth is hidden.
        if (landed) landed->GetObject().SetActive(std::ssize(_items) <= ShownCount());
    }).RealTime(false);
}

// The remainder goes to the first pickups, so no money is lost. For 2500 at value 2, 500 pickups
// carry 6 and 500 carry 4, which makes 5000. An amount of zero skips the loop, and with it the
// division.
void CurrencySpawner::SpawnShared(engine::Vector3 position, int amount, int value) {
    const int count = std::min(amount, MaxPickups);
    for (int i = 0; i < count; ++i) SpawnCurrency(position, value * (amount / count + (i < amount % count ? 1 : 0)));
}

// Fills one layer across all slots before starting the next. With 4 slots, index 13 goes to slot 1
// on layer 3; if mostLayers is 3, it is held at layer 2, inside the pile.
engine::Vector3 CurrencySpawner::Shelve(engine::Transform& pickup, int index) {
    if (slots.empty()) throw std::logic_error("The money pile has no slots: author at least one.");
    pickup.SetParent(slots[index % slots.size()]);
    pickup.SetLocalRotation(engine::kIdentity);
    int layer = index / static_cast<int>(slots.size());
    if (mostLayers > 0) layer = std::min(layer, mostLayers - 1);
    return {0, offsetY * static_cast<float>(layer), 0};
}

int CurrencySpawner::ShownCount() const {
    return mostLayers > 0 ? mostLayers * std::max(static_cast<int>(slots.size()), 1) : std::numeric_limits<int>::max();
}

// Renumbers by order of landing, closing the gaps between places that were given out at the throw.
void CurrencySpawner::Rearrange() {
    for (int i = 0; i < std::ssize(_items); ++i) {
        _items[i]->SetLocalPosition(Shelve(*_items[i], i));
        _items[i]->GetObject().SetActive(i < ShownCount());
    }
}

void CurrencySpawner::OnTriggerEnter(engine::Collider& other) {
    const auto collector = other.GetComponent<CurrencyCollector>();
    if (!_canCollect || !collector) return;
    // An object with several colliders can enter more than once, but is listed once.
    if (std::count(_collectors.begin(), _collectors.end(), collector) == 0) _collectors.push_back(collector);
    TryCollectAll();
}

void CurrencySpawner::OnTriggerExit(engine::Collider& other) {
    std::erase(_collectors, other.GetComponent<CurrencyCollector>());
}

void CurrencySpawner::TryCollectAll() {
    // Destroyed collectors must go before the search for the closest one dereferences them.
    std::erase(_collectors, nullptr);
    if (_collectors.empty() || _items.empty()) return;
    const engine::Vector3 position = GetTransform().Position();
    engine::Transform& closest = DistanceFinder::GetClosest(position, _collectors)->GetTransform();
    if (engine::Distance(position, closest.Position()) <= kLongestReach) CollectAllItems(closest);
}

void CurrencySpawner::CollectAllItems(engine::Transform& target) {
    for (const auto& pickup : _items) {
        // What lay hidden inside the pile is paid without a flight of its own.
        if (!pickup->GetObject().ActiveSelf()) {
            ObjectPools::DestroyObject(pickup->GetObject());
            continue;
        }
        pickup->SetParent(&target);
        // The callback holds its own copy of the reference, because the list is cleared long
        // before the jump ends.
        JumpTo(*pickup, engine::kZero).OnComplete([pickup] { ObjectPools::DestroyObject(pickup->GetObject()); });
    }
    Save(0);
    SoundManager::Instance()->PlaySound("money_collect");
    OnMoneyCollected.Raise();
    _items.clear();
    // Places are counted afresh from what is still flying: with 3 in flight, the next pickup gets
    // index 3.
    _totalItemCount = _inAirItemCount;
    // The total is already zero when EarnCurrency runs, so the same money cannot be paid twice.
    IdleInventory::EarnCurrency(std::exchange(_totalValue, 0), currency);
}

void CurrencySpawner::Save(int value) const {
    if (!id.empty()) PersistManager::Instance()->UpdateCurrencySpawner(id, value);
}

}  // namespace game
